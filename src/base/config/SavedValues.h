// Saved values that can be damaged. One that makes no sense is read as absent, so that it cannot keep the game from
// starting, and is named to the player while a copy of the file keeps it, since the next save replaces it.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A list of integers as it is saved: {"Values":[0,1]}.
struct ListInt32Wrapper {
    std::vector<int> Values;

    [[nodiscard]] std::string ToJson() const;
    // Nothing for a text of any other form.
    [[nodiscard]] static std::optional<ListInt32Wrapper> FromJson(std::string_view text);
};

namespace SavedValues {

// The longest list or record that is read from a text inside a value: far longer than any that the game writes, and
// short enough that what the parser builds of it, however it nests or however many items it holds, costs little.
inline constexpr std::size_t kLongestText = std::size_t{64} << 10;

// The JSON of a list or a record held as a text inside a value; discarded when it does not parse or is longer than
// kLongestText, which is then not parsed at all.
[[nodiscard]] nlohmann::json ParseText(std::string_view text);

// Nothing when the key is absent, empty or damaged.
[[nodiscard]] std::optional<std::vector<int>> ReadList(std::string_view key);
void WriteList(std::string_view key, std::vector<int> values);

// A count or an index; 0 when it is absent or negative.
[[nodiscard]] int ReadCount(std::string_view key);

// An index of one of `count` things that the game knows, such as its helmets; `fallback` when it is absent, and when it
// is below 0 or beyond them (a thing that a later version may know), which is then named.
[[nodiscard]] int ReadIndex(std::string_view key, int count, int fallback = 0);

// A list of indexes of `count` things: an item below 0 or beyond them is left out, and named, and the rest is what the
// store then holds. Nothing when the key is absent or damaged, as for ReadList.
[[nodiscard]] std::optional<std::vector<int>> ReadIndexes(std::string_view key, int count);

// A switch saved as 0 or 1; `fallback` when it is absent or holds any other number, which is then named.
[[nodiscard]] bool ReadSwitch(std::string_view key, bool fallback = false);

}  // namespace SavedValues
