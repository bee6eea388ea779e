// The key-value store: integers and strings, kept as "prefs.json" in the data folder. A change reaches the disk within
// a second, and at pause and quit. A value of another type than the one asked for reads as absent, and a copy of the
// file as it was read keeps it; so does a value that cannot be read at all, which is left out.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

namespace Prefs {

[[nodiscard]] std::optional<int> FindInt(std::string_view key);
[[nodiscard]] std::optional<std::string> FindString(std::string_view key);
[[nodiscard]] int GetInt(std::string_view key, int fallback = 0);
[[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback = "");
// Whether the key holds a value, of whatever kind.
[[nodiscard]] bool Has(std::string_view key);
// For a value that its owner reads further, as a text that holds a list, and finds that it is not `expected`: it is
// named, and kept in the copy, as a value of the wrong kind is.
void ReportUnreadable(std::string_view key, std::string_view expected);

void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string_view value);
void Delete(std::string_view key);
void DeleteAll();

// Writes what has changed. A failure is reported on standard error and leaves the old file whole.
void Flush();

// For the engine.
void FlushIfDue();

}  // namespace Prefs

}  // namespace engine
