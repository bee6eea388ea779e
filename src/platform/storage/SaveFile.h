// A save that is one file of the data folder, read whole and written whole. Whatever goes wrong, nothing that the
// player has is lost or hidden, and the player is told once, on standard error and in the game's window:
// - a file that cannot be read (no regular file of at most Files::kMostSaveBytes, or one the system will not open) is
//   left as it is, and the run writes it no more;
// - a file that was read but holds no save is kept aside, as "NAME.damaged", and the next write makes a new one;
// - a file that holds values that cannot be read, beside others that can, is copied aside as "NAME.damaged", and the
//   rest of it is read; the next write replaces it;
// - a write that fails leaves the old file whole, and the next may still succeed.
#pragma once

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/WrittenObject.h"

namespace engine {

// What a file's object holds, of what could be read.
template <class Json>
struct SavedObject {
    Json values = Json::object();
    std::vector<std::string> unread;  // each value that could not be read: "\"Rubies\" (why)"
};

// A number without a fraction that fits in 32 bits, however it is written: 4321 and 4321.0 alike.
template <class Json>
[[nodiscard]] std::optional<int> Int32Of(const Json& value) {
    if (!value.is_number()) return std::nullopt;
    const auto number = value.template get<double>();
    if (number != std::trunc(number) || number < INT32_MIN || number > INT32_MAX) return std::nullopt;
    return value.is_number_float() ? static_cast<int>(number) : value.template get<int>();
}

class SaveFile {
public:
    // In the data folder. In a run that has none, nothing is read or written.
    explicit SaveFile(std::string_view name);

    // Nothing when there is no file, or when it cannot be read.
    [[nodiscard]] std::optional<std::string> Read();
    // For a text that Read gave, in which its reader found no save; `reason` says why.
    void SetAside(std::string_view reason);
    // For a text that Read gave, of which these values could not be read. Once in a run, and true then: later
    // values that cannot be read are in the same copy.
    bool KeepCopy(std::string_view text, const std::vector<std::string>& unread);
    // False when the write failed, or when the run may not write the file.
    bool Write(std::string_view text);

    // What the object that a text of this file holds has that can be read: each member whose key or value cannot be
    // read alone (a number too large to hold, a text that is not UTF-8) is left out and named. An Error says why
    // nothing can be read: "PATH cannot be parsed: line L, column C", or "PATH is not a JSON object". `keep` is the
    // parser's callback, called with the depth in the whole object.
    template <class Json>
    [[nodiscard]] SavedObject<Json> ParseObject(const std::string& text,
                                                typename Json::parser_callback_t keep = nullptr) const;

    [[nodiscard]] const std::string& path() const { return _path; }

private:
    template <class Json>
    [[nodiscard]] SavedObject<Json> ParseMembers(const std::string& text, typename Json::parser_callback_t keep,
                                                 const nlohmann::json::exception& failure) const;
    // "\"KEY\" (why)".
    [[nodiscard]] static std::string Unread(std::string_view key, std::string_view value, bool isKey,
                                            const nlohmann::json::exception& error);
    [[noreturn]] void Unparsed(const std::string& text, const nlohmann::json::exception& failure,
                               const WrittenObject& written) const;
    [[noreturn]] void NoObject() const;

    std::string _name;
    std::string _path;  // Empty when nothing may be written.
    bool _failing = false;
    bool _copied = false;
};

template <class Json>
SavedObject<Json> SaveFile::ParseObject(const std::string& text, typename Json::parser_callback_t keep) const {
    Json whole;
    try {
        whole = Json::parse(text, keep);
    } catch (const nlohmann::json::exception& failure) {
        return ParseMembers<Json>(text, keep, failure);
    }
    if (!whole.is_object()) NoObject();
    return {.values = std::move(whole)};
}

template <class Json>
SavedObject<Json> SaveFile::ParseMembers(const std::string& text, typename Json::parser_callback_t keep,
                                         const nlohmann::json::exception& failure) const {
    const WrittenObject written = SplitObject(text);
    // A value read alone is one level less deep than in the object.
    typename Json::parser_callback_t inside = nullptr;
    if (keep) {
        inside = [&keep](int depth, typename Json::parse_event_t event, Json& parsed) {
            return keep(depth + 1, event, parsed);
        };
    }
    SavedObject<Json> object;
    for (const WrittenMember& member : written.members) {
        std::string key;
        try {
            key = Json::parse(member.key).template get<std::string>();
        } catch (const nlohmann::json::exception& error) {
            object.unread.push_back(Unread(member.key, member.value, true, error));
            continue;
        }
        try {
            Json value = Json::parse(member.value, inside);
            if (!value.is_discarded()) object.values[key] = std::move(value);
        } catch (const nlohmann::json::exception& error) {
            object.unread.push_back(Unread(member.key, member.value, false, error));
        }
    }
    if (written.stop || object.unread.empty()) Unparsed(text, failure, written);
    return object;
}

}  // namespace engine
