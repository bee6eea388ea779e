#include "platform/ui/ViewNames.h"

#include "platform/core/PerRun.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/View.h"

namespace engine {

namespace ui {

ViewNames& ViewNames::current() { return PerRun<ViewNames>(); }

void ViewNames::Refresh() {
    _names.clear();
    for (const Ref<View>& view : Scenes::FindAll<View>(/*includeInactive=*/true)) {
        _names[view->category].insert(view->viewName);
    }
}

std::vector<std::string> ViewNames::Categories() const {
    std::vector<std::string> categories;
    for (const auto& [category, names] : _names) categories.push_back(category);
    return categories;
}

std::optional<std::vector<std::string>> ViewNames::NamesIn(std::string_view category) const {
    const auto found = _names.find(category);
    if (found == _names.end()) return std::nullopt;
    return std::vector<std::string>(found->second.begin(), found->second.end());
}

}  // namespace ui

}  // namespace engine
