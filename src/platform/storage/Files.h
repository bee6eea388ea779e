// Whole files in and out. A failure is a FileError that names the file and the cause.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Error.h"

namespace engine {

struct FileError : Error {
    FileError(std::string_view verb, std::string file, std::string why);

    std::string path;
    std::string cause;  // as the system words it: "Permission denied"
};

namespace Files {

// The path of a file in the data folder; empty in a run that has none. The first run to ask holds the folder until it
// ends: a second copy of the game on the same folder finds it held, tells the player so, and then gets empty paths, as
// a run without a data folder does; so does a run that cannot hold the folder for any other reason.
[[nodiscard]] std::string DataPath(std::string_view name);

// The path of a file or folder that the build has put beside the running program.
[[nodiscard]] std::string BesideProgram(std::string_view name);

// Nothing when there is no such file. One that holds more than `most` bytes is a FileError as soon as that much is
// read, so that a device or a pipe that never ends costs no more than that. A pipe may be read, but what it holds must
// all arrive within a second, and a pipe with nothing in it (nor anyone to write it) is a FileError too.
[[nodiscard]] std::optional<std::string> Read(const std::string& path, std::size_t most = SIZE_MAX);

// The most that a save may hold, in bytes: a thousand times the largest that play makes, and still read in a moment.
inline constexpr std::size_t kMostSaveBytes = std::size_t{8} << 20;

// Why a text of more than `most` bytes is not read or written: "Larger than 8 MB".
[[nodiscard]] std::string TooLarge(std::size_t most = kMostSaveBytes);

// A save: nothing when there is no such file. It is read through a link; anything but a regular file of at most
// kMostSaveBytes (a folder, a pipe, a device, a file grown too large, a link that leads nowhere or in a loop) is a
// FileError, found without waiting on what is there.
[[nodiscard]] std::optional<std::string> ReadSave(const std::string& path);

// The file that a write of this path replaces: the path itself, or the end of the symbolic links from it, each
// relative one read from the folder of its link. The end may not be there. A loop is a FileError.
[[nodiscard]] std::string LeadsTo(const std::string& path);

// Whatever happens, even a loss of power, the file is afterwards the old one or the new one. Makes missing folders.
// A link stays a link: the file that it leads to is written, beside itself, in its own folder, which is not made.
void WriteAtomically(const std::string& path, std::string_view text);

// Adds to the end of a regular file, making it and missing folders. Anything else there (a pipe, a device, a folder,
// a link wherever it leads) is a FileError, found without waiting on it.
void Append(const std::string& path, std::string_view text);

// Renames a file to a name beside it at which nothing stands, "PATH.damaged" or "PATH.damaged2" and so on, and
// answers with that path. Behind a link, the file that it leads to is copied aside instead (below), and stays until a
// write replaces it.
std::string MoveAside(const std::string& path);
// Writes this text to such a name, beside the file that the path leads to, leaving the file itself as it is, and
// answers with that path; when the last such name already holds the same text, as it does after a run that ended
// before it wrote the file anew, that copy is the answer and no other is made.
std::string CopyAside(const std::string& path, std::string_view text);

}  // namespace Files

}  // namespace engine
