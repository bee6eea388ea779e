// The database of view categories and view names, for pick-lists. It is empty until it is refreshed.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace ui {

class ViewNames {
public:
    static ViewNames& current();

    // Reads the names of the views in the loaded scenes.
    void Refresh();

    // Both lists are sorted.
    [[nodiscard]] std::vector<std::string> Categories() const;
    // Nothing when there is no such category.
    [[nodiscard]] std::optional<std::vector<std::string>> NamesIn(std::string_view category) const;

private:
    std::map<std::string, std::set<std::string>, std::less<>> _names;
};

}  // namespace ui

}  // namespace engine
