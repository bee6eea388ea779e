// A save that is one file of the data folder, read whole and written whole. Whatever goes wrong, nothing that the
// player has is lost or hidden, and the player is told once, on standard error and in the game's window:
// - a file that cannot be read (no regular file of at most Files::kMostSaveBytes, or one the system will not open) is
//   left as it is, and the run writes it no more;
// - a file that was read but holds no save is kept aside, as "NAME.damaged", and the next write makes a new one;
// - a file that holds values that cannot be read, beside others that can, or that is cut short or broken after some
//   members written whole, is copied aside as "NAME.damaged", and the rest of it is read; the next write replaces it;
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
    // For a text that Read gave, of which these values could not be read; true when a copy of that text is kept, so
    // that it may be written over. Each text is copied once: a value found later in the same text is named as held in
    // that copy, and one already named is not named again.
    bool KeepCopy(std::string_view text, const std::vector<std::string>& unread);
    // False when the write failed, or when the run may not write the file.
    bool Write(std::string_view text);

    // What the object that a text of this file holds has that can be read: each member whose key or value cannot be
    // read alone (a number too large to hold, a text that is not UTF-8, a NUL, a nesting too deep) is left out and
    // named, and so is all that follows a break in the form, once some members before it are whole. An Error says why
    // nothing can be read: "PATH cannot be parsed: line L, column C", or "PATH is not a JSON object". `keep` is the
    // parser's callback, called with the depth in the whole object.
    template <class Json>
    [[nodiscard]] SavedObject<Json> ParseObject(const std::string& text,
                                                typename Json::parser_callback_t keep = nullptr) const;

    [[nodiscard]] const std::string& path() const { return _path; }

private:
    // Deeper than any save nests, and shallow enough for every recursion over a value.
    static constexpr std::size_t kDeepest = 100;
    // Values in all, of any depth: thousands of times what any save holds, and still a few megabytes once parsed, where
    // a file of the largest size that is read could hold millions of small ones.
    static constexpr std::size_t kMostValues = 100'000;

    // Counts the values that `keep` is asked about into `count`, and once it passes kMostValues keeps none.
    template <class Json>
    [[nodiscard]] static typename Json::parser_callback_t Counting(typename Json::parser_callback_t keep,
                                                                   std::size_t& count);

    // `failedAt` is where the parse of the whole stopped, counted from 1, when it was tried and says so.
    template <class Json>
    [[nodiscard]] SavedObject<Json> ParseMembers(const std::string& text, typename Json::parser_callback_t keep,
                                                 std::optional<std::size_t> failedAt) const;
    // "\"KEY\" (why)"; without an error, the value holds what no JSON may: a NUL or a nesting too deep.
    [[nodiscard]] static std::string Unread(std::string_view key, std::string_view value, bool isKey,
                                            const nlohmann::json::exception* error);
    // "\"KEY\" and all after it (why)" for the member at which the values grew too many.
    [[nodiscard]] static std::string TooMany(std::string_view key);
    // What was not read of a text that stops being an object: "\"KEY\" and all after it (why)".
    [[nodiscard]] static std::string Rest(std::string_view text, const WrittenObject& written);
    // The notice that what is listed was not read, and how the copy keeps it.
    void SayNotRead(const std::string& list, std::string_view kept) const;
    [[noreturn]] void Unparsed(const std::string& text, std::size_t byte) const;
    [[noreturn]] void NoObject() const;

    std::string _name;
    std::string _path;  // Empty when nothing may be written.
    bool _failing = false;
    // The text last copied aside, the copy's name and what has been named of it.
    std::optional<std::string> _copied;
    std::string _copyName;
    std::vector<std::string> _named;
};

template <class Json>
SavedObject<Json> SaveFile::ParseObject(const std::string& text, typename Json::parser_callback_t keep) const {
    // The parser takes a NUL for the end of its input, so what follows it would go unseen; and each bracket of a deep
    // nesting costs a value and a step of the recursion of what copies or writes it. Such a text is read member by
    // member, where each can be judged alone.
    // So is one of more values than a save holds, to find the member at which they grew too many.
    if (text.find('\0') == std::string::npos && DepthOf(text, kDeepest + 1) <= kDeepest) {
        Json whole;
        std::size_t count = 0;
        try {
            whole = Json::parse(text, Counting<Json>(keep, count));
        } catch (const nlohmann::json::exception& failure) {
            // The parser counts from 1 the byte at which it stopped; a number too large stops it with no place.
            const auto* parse = dynamic_cast<const nlohmann::json::parse_error*>(&failure);
            return ParseMembers<Json>(text, keep, parse ? std::optional(parse->byte) : std::nullopt);
        }
        if (count > kMostValues) {
            // What passes the count is not kept, the whole with it; but what it was is plain from its start.
            const std::size_t start = text.find_first_not_of(" \t\r\n");
            if (start == std::string::npos || text[start] != '{') NoObject();
            return ParseMembers<Json>(text, keep, std::nullopt);
        }
        if (!whole.is_object()) NoObject();
        return {.values = std::move(whole)};
    }
    return ParseMembers<Json>(text, keep, std::nullopt);
}

template <class Json>
typename Json::parser_callback_t SaveFile::Counting(typename Json::parser_callback_t keep, std::size_t& count) {
    return [keep = std::move(keep), &count](int depth, typename Json::parse_event_t event, Json& parsed) {
        using Event = typename Json::parse_event_t;
        if (event == Event::value || event == Event::object_end || event == Event::array_end) ++count;
        if (count > kMostValues) return false;
        return !keep || keep(depth, event, parsed);
    };
}

template <class Json>
SavedObject<Json> SaveFile::ParseMembers(const std::string& text, typename Json::parser_callback_t keep,
                                         std::optional<std::size_t> failedAt) const {
    const WrittenObject written = SplitObject(text);
    // A value read alone is one level less deep than in the object.
    typename Json::parser_callback_t inside = nullptr;
    if (keep) {
        inside = [&keep](int depth, typename Json::parse_event_t event, Json& parsed) {
            return keep(depth + 1, event, parsed);
        };
    }
    SavedObject<Json> object;
    std::size_t total = 0;  // values read so far
    bool isLastUnread = false;
    for (const WrittenMember& member : written.members) {
        isLastUnread = true;
        std::string key;
        try {
            key = Json::parse(member.key).template get<std::string>();
        } catch (const nlohmann::json::exception& error) {
            object.unread.push_back(Unread(member.key, member.value, true, &error));
            continue;
        }
        if (member.value.find('\0') != std::string_view::npos || DepthOf(member.value, kDeepest) >= kDeepest) {
            object.unread.push_back(Unread(member.key, member.value, false, nullptr));
            continue;
        }
        try {
            std::size_t count = total;
            Json value = Json::parse(member.value, Counting<Json>(inside, count));
            if (count > kMostValues) {
                // Every member from here on would be named alone, a list as long as the file.
                object.unread.push_back(TooMany(member.key));
                return object;
            }
            total = count;
            if (!value.is_discarded()) object.values[key] = std::move(value);
            isLastUnread = false;
        } catch (const nlohmann::json::exception& error) {
            object.unread.push_back(Unread(member.key, member.value, false, &error));
        }
    }
    if (written.stop) {
        // What was written whole before the damage is kept; a file of which nothing is is no save.
        if (object.values.empty()) Unparsed(text, failedAt.value_or(*written.stop + 1));
        const WrittenMember* last = written.members.empty() ? nullptr : &written.members.back();
        if (last && isLastUnread && (last->value.starts_with('{') || last->value.starts_with('['))) {
            // A bracket gained or lost makes the last value run on over the members after it, to the end: the
            // damage is at that value, and all from it on is not read.
            const WrittenObject damaged{.stop = static_cast<std::size_t>(last->value.data() - text.data()),
                                        .stoppedIn = last->key};
            object.unread.back() = Rest(text, damaged);
        } else {
            object.unread.push_back(Rest(text, written));
        }
    } else if (object.unread.empty()) {
        Unparsed(text, failedAt.value_or(1));
    }
    return object;
}

}  // namespace engine
