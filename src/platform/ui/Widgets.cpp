#include "platform/ui/Widgets.h"

#include "platform/scene/Screen.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Stage.h"
#include "platform/ui/Text.h"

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

}  // namespace

std::vector<Widget> VisibleWidgets() {
    const float screenHeight = Screen::current().size().y;
    std::vector<Widget> widgets;
    for (const Placed& placed : Stage::current().Arrange()) {
        SceneObject& object = *placed.object;
        const Rect shown = placed.pressMap.Bounds(placed.rect).Intersection(placed.surroundings.clip);
        if (placed.surroundings.alpha <= 0 || shown.empty() || !(Draws(object) || HandlesPresses(object))) continue;
        const Ref<Text> text = object.Find<Text>();
        widgets.push_back({.object = object,
                           .name = object.name,
                           .topLeft = {shown.min.x, screenHeight - shown.max.y},
                           .size = shown.size(),
                           .text = text ? text->text : ""});
    }

    for (Widget& widget : widgets) {
        if (!HandlesPresses(*widget.object)) continue;
        const Ref<Selectable> control = widget.object->Find<Selectable>();
        widget.clickable = (!control || control->IsInteractable()) &&
                           PressHandlerAt({widget.center().x, screenHeight - widget.center().y}) == widget.object;
    }
    GatherControlTexts(widgets);
    return widgets;
}

}  // namespace ui
