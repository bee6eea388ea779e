// Whole files in and out. A failure is an Error that names the file and the cause.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Files {

// The path of a file in the data folder; empty in a run that has none.
[[nodiscard]] std::string DataPath(std::string_view name);

// The path of a file or folder that the build has put beside the running program.
[[nodiscard]] std::string BesideProgram(std::string_view name);

// Nothing when there is no such file.
[[nodiscard]] std::optional<std::string> Read(const std::string& path);

// Whatever happens, even a loss of power, the file is afterwards the old one or the new one. Makes missing folders.
void WriteAtomically(const std::string& path, std::string_view text);

// Adds to the end of a file, making it and missing folders.
void Append(const std::string& path, std::string_view text);

// Renames a file to a name beside it that is still free, and answers with that path.
std::string MoveAside(const std::string& path);

}  // namespace Files
