// The key-value store: integers and strings, kept as "prefs.json" in the data folder. A change reaches the disk within
// a second, and at pause and quit. A value of another type than the one asked for reads as absent, a copy of the file
// as it was read keeps it, and the next write leaves it out, so that it is named once; so does a value that cannot be
// read at all, and a list or an object, which the store does not hold.
//
// Once the game has declared the keys that it keeps, a member of the file under any other key (one damaged in a byte,
// which nothing would ever ask for) is not read either: it is named, the copy keeps it, and the next write leaves it
// out. A key that the game then asks for or writes without having declared it is logged as an error, since its value
// would be dropped at the next start. A store without a declaration keeps every key.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// Every key that the game keeps, of whichever game runs, since both share the file. Before the file is read or after.
void Declare(std::vector<std::string> keys);

// Writes what has changed. A failure is reported on standard error and leaves the old file whole.
void Flush();

// For the engine.
void FlushIfDue();

}  // namespace Prefs

}  // namespace engine
