// Saved values that can be damaged. One that makes no sense is read as absent, so that it cannot keep the game from
// starting, and is named to the player while a copy of the file keeps it, since the next save replaces it.
#pragma once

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

// Nothing when the key is absent, empty or damaged.
[[nodiscard]] std::optional<std::vector<int>> ReadList(std::string_view key);
void WriteList(std::string_view key, std::vector<int> values);

// A count or an index; 0 when it is absent or negative.
[[nodiscard]] int ReadCount(std::string_view key);

// For owners that parse a saved text themselves and find that it is not `expected`, such as "a list of integers".
void ReportDamaged(std::string_view key, std::string_view expected);

}  // namespace SavedValues
