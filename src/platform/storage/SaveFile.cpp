#include "platform/storage/SaveFile.h"

#include <fmt/core.h>
#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/storage/Files.h"

namespace engine {

namespace {

// So many are named; a file of thousands would otherwise fill the window.
constexpr size_t kUnreadNamed = 3;

std::string ListOf(const std::vector<std::string>& unread) {
    std::string list;
    for (size_t i = 0; i < std::min(unread.size(), kUnreadNamed); ++i) list += (i == 0 ? "" : "; ") + unread[i];
    if (unread.size() > kUnreadNamed) list += fmt::format("; and {} more", unread.size() - kUnreadNamed);
    return list;
}

using Json = nlohmann::json;

// Counts the values that the parser is asked to keep into `count`, and once it passes `most` keeps none.
Json::parser_callback_t Counting(std::size_t& count, std::size_t most) {
    return [&count, most](int, Json::parse_event_t event, Json&) {
        if (event == Json::parse_event_t::value || event == Json::parse_event_t::object_end ||
            event == Json::parse_event_t::array_end) {
            ++count;
        }
        return count <= most;
    };
}

}  // namespace

std::optional<int> Int32Of(const nlohmann::json& value) {
    if (!value.is_number()) return std::nullopt;
    const auto number = value.get<double>();
    if (number != std::trunc(number) || number < INT32_MIN || number > INT32_MAX) return std::nullopt;
    return value.is_number_float() ? static_cast<int>(number) : value.get<int>();
}

SaveFile::SaveFile(std::string_view name) : _name(name), _path(Files::DataPath(name)) {}

std::optional<SavedObject> SaveFile::ReadObject() {
    std::optional<std::string> text = Read();
    if (!text) return std::nullopt;
    try {
        SavedObject saved = ParseObject(*text);
        _text = std::move(*text);
        return saved;
    } catch (const Error& error) {
        SetAside(error.what());
        return std::nullopt;
    }
}

std::string SaveFile::Named(std::string_view key, std::string_view why) {
    return fmt::format("\"{}\" ({})", Excerpt(key), why);
}

std::optional<std::string> SaveFile::Read() {
    if (_path.empty()) return std::nullopt;
    try {
        std::optional<std::string> text = Files::ReadSave(_path);
        _leadsTo = Files::LeadsTo(_path);
        return text;
    } catch (const FileError& error) {
        // Whatever stands in the way may pass, and the file may hold all that the player has won.
        Log::Alert(fmt::format("Progress is not being saved. {}. The file is left as it is.", error.what()),
                   {.kind = Log::Notice::Kind::CannotRead, .file = _name, .reason = error.cause});
        _path.clear();
        return std::nullopt;
    }
}

std::string SaveFile::Shown(const std::string& aside) const {
    // Beside a file that a link leads to out of the data folder, the name alone would not say where to look.
    const std::filesystem::path path(aside);
    return path.parent_path() == std::filesystem::path(_path).parent_path() ? path.filename().string() : aside;
}

void SaveFile::SetAside(std::string_view reason) {
    if (_path.empty()) return;
    try {
        const std::string aside = Files::MoveAside(_path);
        // The notice's words name the file already, and a long folder in its line would shrink them all.
        std::string shown(reason);
        if (shown.starts_with(_path)) shown.replace(0, _path.size(), _name);
        Log::Alert(
            fmt::format("{}. The file is kept as {}.", reason, aside),
            {.kind = Log::Notice::Kind::SetAside, .file = _name, .keptAs = Shown(aside), .reason = std::move(shown)});
    } catch (const FileError& error) {
        Log::Alert(fmt::format("{}. {}. Progress is not being saved.", reason, error.what()),
                   {.kind = Log::Notice::Kind::CannotRead, .file = _name, .reason = error.cause});
        _path.clear();
    }
}

void SaveFile::SayNotRead(const std::string& list, std::string_view kept) const {
    Log::Alert(fmt::format("{}: not read: {}. {}, and the game goes on with the rest of it.", _path, list, kept),
               {.kind = Log::Notice::Kind::PartlyRead,
                .file = _name,
                .keptAs = Shown(_copyName),
                .reason = "Not read: " + list});
}

bool SaveFile::KeepCopy(const std::vector<std::string>& unread) {
    if (_path.empty()) return false;
    if (_copied && *_copied == _text) {
        // The copy holds the value as it was read, but the player is still to hear of it.
        std::vector<std::string> fresh;
        for (const std::string& what : unread) {
            if (std::ranges::find(_named, what) == _named.end()) fresh.push_back(what);
        }
        if (fresh.empty()) return true;
        _named.insert(_named.end(), fresh.begin(), fresh.end());
        const std::string list = ListOf(fresh);
        SayNotRead(list, fmt::format("The copy of the file that is kept as {} holds it as it was read", _copyName));
        return true;
    }
    const std::string list = ListOf(unread);
    try {
        const std::string aside = Files::CopyAside(_path, _text);
        _copied = _text;
        _copyName = aside;
        _named = unread;
        SayNotRead(list, fmt::format("A copy of the file is kept as {}", aside));
        return true;
    } catch (const FileError& error) {
        // Without a copy, the next write would replace what was only unreadable.
        Log::Alert(fmt::format("{}: not read: {}. {}. The file is left as it is, and progress is not being saved.",
                               _path, list, error.what()),
                   {.kind = Log::Notice::Kind::CannotRead, .file = _name, .reason = error.cause});
        _path.clear();
        return false;
    }
}

bool SaveFile::Write(std::string_view text) {
    if (_path.empty()) return false;
    try {
        // What would not be read again is not written.
        if (text.size() > Files::kMostSaveBytes) throw FileError("write", _path, Files::TooLarge());
        // Only the file that was read is written: a link that has come, gone or turned since could lead to another
        // save, or away from the one that the game holds.
        const std::string target = Files::LeadsTo(_path);
        if (_leadsTo && target != *_leadsTo) {
            throw FileError("write", _path,
                            target == _path ? fmt::format("It is no longer the link to {} that was read", *_leadsTo)
                                            : fmt::format("It has become a link to {} since it was read", target));
        }
        Files::WriteAtomically(target, text);
        _failing = false;
        return true;
    } catch (const FileError& error) {
        // Said once, not at every further attempt.
        if (!std::exchange(_failing, true)) {
            Log::Alert(fmt::format("Progress is not being saved. {}", error.what()),
                       {.kind = Log::Notice::Kind::CannotWrite, .file = _name, .reason = error.cause});
        }
        return false;
    }
}

SavedObject SaveFile::ParseObject(const std::string& text) const {
    // Each member is parsed alone, so that one that cannot be read costs itself alone. The parser takes a NUL for the
    // end of its input, so that what follows it would go unseen; and each bracket of a deep nesting costs a value and a
    // step of the recursion of what copies or writes it: a member with either is not parsed at all.
    const WrittenObject written = SplitObject(text);
    if (!written.isObject) NoSave(text, written);
    SavedObject object;
    std::size_t total = 0;  // values read so far
    for (const WrittenMember& member : written.members) {
        std::string key;
        try {
            key = Json::parse(member.key).get<std::string>();
        } catch (const nlohmann::json::exception& error) {
            object.unread.push_back(Unread(member.key, member.value, true, &error));
            continue;
        }
        if (member.value.find('\0') != std::string_view::npos || member.depth >= kDeepest) {
            object.unread.push_back(Unread(member.key, member.value, false, nullptr));
            continue;
        }
        try {
            std::size_t count = total;
            Json value = Json::parse(member.value, Counting(count, kMostValues));
            if (count > kMostValues) {
                // Every member from here on would be named alone, a list as long as the file.
                object.unread.push_back(TooMany(member.key));
                return object;
            }
            total = count;
            object.values[key] = std::move(value);
        } catch (const nlohmann::json::exception& error) {
            object.unread.push_back(Unread(member.key, member.value, false, &error));
        }
    }
    if (written.stop) {
        // What was written whole before the damage is kept; a file of which nothing is is no save.
        if (object.values.empty()) Unparsed(text, *written.stop + 1);
        object.unread.push_back(Rest(text, written));
    }
    return object;
}

void SaveFile::NoSave(const std::string& text, const WrittenObject& written) const {
    // What it is, if it is JSON at all, is said where parsing it whole costs little.
    if (text.find('\0') == std::string::npos && written.depth <= kDeepest) {
        std::size_t count = 0;
        try {
            std::ignore = Json::parse(text, Counting(count, kMostValues));
        } catch (const nlohmann::json::parse_error& error) {
            Unparsed(text, error.byte);
        } catch (const nlohmann::json::exception&) {
            Unparsed(text, *written.stop + 1);  // a number too large to hold stops the parser with no place
        }
        NoObject();
    }
    Unparsed(text, *written.stop + 1);
}

std::string SaveFile::Unread(std::string_view key, std::string_view value, bool isKey,
                             const nlohmann::json::exception* error) {
    constexpr int kNumberOverflow = 406;
    const bool isText = error && std::string_view(error->what()).find("UTF-8") != std::string_view::npos;
    std::string why;
    if (isKey) {
        why = isText ? "a key that is not UTF-8" : "a key that cannot be parsed";
    } else if (!error && value.find('\0') == std::string_view::npos) {
        why = "a value nested too deep: " + Excerpt(value);
    } else if (error && error->id == kNumberOverflow) {
        why = "a number too large to hold: " + Excerpt(value);
    } else {
        why = isText ? "a text that is not UTF-8" : "a value that cannot be parsed: " + Excerpt(value);
    }
    return fmt::format("{} ({})", ExcerptOfKey(key), why);
}

std::string SaveFile::Rest(std::string_view text, const WrittenObject& written) {
    const std::size_t stop = *written.stop;
    const std::string place = PlaceIn(text, stop);
    if (written.stoppedIn.empty()) {
        return fmt::format("all from {} on ({})", place,
                           written.isCut ? "the file is cut short" : "not JSON: " + Excerpt(text.substr(stop)));
    }
    return fmt::format(
        "{} and all after it ({})", ExcerptOfKey(written.stoppedIn),
        written.isCut ? "the file is cut short at " + place : place + " is not JSON: " + Excerpt(text.substr(stop)));
}

std::string SaveFile::TooMany(std::string_view key) {
    return fmt::format("{} and all after it (more values than a save holds)", ExcerptOfKey(key));
}

void SaveFile::Unparsed(const std::string& text, std::size_t byte) const { throw ParseFailure(_path, text, byte); }

void SaveFile::NoObject() const { throw Error(fmt::format("{} is not a JSON object", _path)); }

}  // namespace engine
