/*
 * Writes lists of integers to Prefs and reads lists, counts, indexes and switches back, checking
 * what it reads. Lists are kept as JSON text and pass through ListInt32Wrapper and ParseText;
 * numbers are tested against their range. A value that fails is reported through
 * Prefs::ReportUnreadable and gives way to a default or to nothing, except that a list of indexes
 * keeps its items that are in range.
 */
#include "base/config/SavedValues.h"
#include "schema/UsingEngine.h"

#include <nlohmann/json.hpp>

#include "platform/storage/Prefs.h"
#include "platform/storage/SaveFile.h"
#include "platform/storage/WrittenObject.h"

namespace {

// More than a notice shows of a value.
constexpr std::size_t kShownLength = 24;

// What an index of one of `count` things may be, as a notice says it.
std::string RangeOf(int count) { return "from 0 to " + std::to_string(count - 1); }

}  // namespace

std::string ListInt32Wrapper::ToJson() const { return nlohmann::json{{"Values", Values}}.dump(); }

std::optional<ListInt32Wrapper> ListInt32Wrapper::FromJson(std::string_view text) {
    const nlohmann::json json = SavedValues::ParseText(text);
    const auto values = json.find("Values");
    // For a discarded value, or one that is not an object, find gives end(), so a text that did
    // not parse is refused here as well.
    if (values == json.end() || !values->is_array()) return std::nullopt;
    ListInt32Wrapper list;
    for (const nlohmann::json& value : *values) {
        const std::optional<int> number = Int32Of(value);
        // One bad item refuses the whole list, since leaving it out would shift the items after
        // it. An empty array is accepted as an empty list.
        if (!number) return std::nullopt;
        list.Values.push_back(*number);
    }
    return list;
}

namespace SavedValues {

nlohmann::json ParseText(std::string_view text) {
    if (text.size() > kLongestText) return nlohmann::json::value_t::discarded;
    return nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
}

std::optional<std::vector<int>> ReadList(std::string_view key) {
    const std::string text = Prefs::GetString(key);
    if (text.empty()) return std::nullopt;
    if (std::optional<ListInt32Wrapper> list = ListInt32Wrapper::FromJson(text)) return std::move(list->Values);
    Prefs::ReportUnreadable(key, "a list of integers");
    return std::nullopt;
}

void WriteList(std::string_view key, std::vector<int> values) {
    Prefs::SetString(key, ListInt32Wrapper{std::move(values)}.ToJson());
}

int ReadCount(std::string_view key) {
    const int count = Prefs::GetInt(key);
    if (count >= 0) return count;
    Prefs::ReportUnreadable(key, "a count of 0 or more");
    return 0;
}

int ReadIndex(std::string_view key, int count, int fallback) {
    const std::optional<int> index = Prefs::FindInt(key);
    if (!index) return fallback;
    if (*index >= 0 && *index < count) return *index;
    // With a count of 3, a stored 3 is refused and reported as "an index from 0 to 2: 3".
    Prefs::ReportUnreadable(key, "an index " + RangeOf(count) + ": " + std::to_string(*index));
    return fallback;
}

std::optional<std::vector<int>> ReadIndexes(std::string_view key, int count) {
    std::optional<std::vector<int>> list = ReadList(key);
    if (!list) return list;
    std::string beyond;  // as far as a notice shows it
    // With a count of 3, [0,7,2] becomes [0,2] and `beyond` becomes "7". That text stops growing
    // once it is longer than kShownLength, however many items are bad, and its being non-empty is
    // the sign that something was left out.
    std::erase_if(*list, [&](int index) {
        if (index >= 0 && index < count) return false;
        if (beyond.size() <= kShownLength) beyond += (beyond.empty() ? "" : ", ") + std::to_string(index);
        return true;
    });
    if (beyond.empty()) return list;
    Prefs::ReportUnreadable(key, "a list of indexes " + RangeOf(count) + ": " + Excerpt(beyond));
    // The store leaves what it named out of its next write, which may come before the owner's own: the rest of the
    // list is kept now.
    WriteList(key, *list);
    return list;
}

bool ReadSwitch(std::string_view key, bool fallback) {
    // FindInt keeps an absent switch apart from a saved 0, so a `fallback` of true does not
    // override a switch that was saved as off.
    const std::optional<int> value = Prefs::FindInt(key);
    if (!value) return fallback;
    if (*value == 0 || *value == 1) return *value == 1;
    Prefs::ReportUnreadable(key, "0 or 1: " + std::to_string(*value));
    return fallback;
}

}  // namespace SavedValues
