// The engine log. Lines go to standard error while logging is on; errors are counted either way.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class Object;

namespace Log {

// `context` is the object that the line is about.
void Info(std::string_view message, const Object* context = nullptr);
void Warning(std::string_view message, const Object* context = nullptr);
void Error(std::string_view message, const Object* context = nullptr);
// An error that the player has to know of: written even while logging is off.
void Alert(std::string_view message);

void SetEnabled(bool enabled);
[[nodiscard]] bool isEnabled();
// Errors caught or logged since the application started.
[[nodiscard]] int errorCount();

// Keeps all further lines for TakeLines, whether logging is on or off.
void StartCapture();
[[nodiscard]] std::vector<std::string> TakeLines();

}  // namespace Log
