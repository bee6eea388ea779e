#include "platform/ui/Widgets.h"

#include "platform/scene/Screen.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Stage.h"
#include "platform/ui/Text.h"

namespace engine {

namespace ui {
namespace {

bool Draws(const SceneObject& object) {
    const Ref<Graphic> graphic = object.Find<Graphic>();
    return graphic && graphic->enabled() && graphic->color.a > 0;
}

void GatherControlTexts(std::vector<Widget>& widgets) {
    for (Widget& control : widgets) {
        if (!control.text.empty() || !control.object->Find<Selectable>()) continue;
        for (const Widget& inner : widgets) {
            if (inner.text.empty() || !inner.object->Find<Text>() || !inner.object->IsUnder(*control.object)) continue;
            control.text += (control.text.empty() ? "" : " ") + inner.text;
        }
    }
}

// Those that `wanted` accepts, without `clickable`, and without the texts inside controls.
template <class Filter>
std::vector<Widget> Gather(std::span<const Placed> arranged, float screenHeight, Filter wanted) {
    std::vector<Widget> widgets;
    for (const Placed& placed : arranged) {
        SceneObject& object = *placed.object;
        if (!wanted(object)) continue;
        const Rect shown = placed.pressMap.Bounds(placed.rect).Intersection(placed.surroundings.clip);
        if (placed.surroundings.alpha <= 0 || shown.empty() || !(Draws(object) || HandlesPresses(object))) continue;
        const Ref<Text> text = object.Find<Text>();
        widgets.push_back({.object = object,
                           .name = object.name,
                           .topLeft = {shown.min.x, screenHeight - shown.max.y},
                           .size = shown.size(),
                           .text = text ? text->text : ""});
    }
    return widgets;
}

// One arrangement serves every widget, where each press would arrange the interface again.
void FindClickable(std::span<Widget> widgets, std::span<const Placed> arranged, float screenHeight) {
    for (Widget& widget : widgets) {
        if (!HandlesPresses(*widget.object)) continue;
        const Ref<Selectable> control = widget.object->Find<Selectable>();
        widget.clickable =
            (!control || control->IsInteractable()) &&
            PressHandlerAt({widget.center().x, screenHeight - widget.center().y}, arranged) == widget.object;
    }
}

}  // namespace

std::vector<Widget> VisibleWidgets() {
    const float screenHeight = Screen::current().size().y;
    const std::span<const Placed> arranged = Stage::current().Arrange();
    std::vector<Widget> widgets = Gather(arranged, screenHeight, [](const SceneObject&) { return true; });
    FindClickable(widgets, arranged, screenHeight);
    GatherControlTexts(widgets);
    return widgets;
}

std::vector<Widget> VisibleWidgets(std::string_view name) {
    const float screenHeight = Screen::current().size().y;
    const std::span<const Placed> arranged = Stage::current().Arrange();
    std::vector<const SceneObject*> named;
    for (const Placed& placed : arranged) {
        if (placed.object->name == name) named.push_back(placed.object);
    }
    if (named.empty()) return {};

    // The texts inside a control come from the widgets below it, and only from those.
    std::vector<Widget> widgets = Gather(arranged, screenHeight, [&](const SceneObject& object) {
        return std::ranges::any_of(named, [&](const SceneObject* found) { return object.IsUnder(*found); });
    });
    GatherControlTexts(widgets);
    std::erase_if(widgets, [name](const Widget& widget) { return widget.name != name; });
    FindClickable(widgets, arranged, screenHeight);
    return widgets;
}

}  // namespace ui

}  // namespace engine
