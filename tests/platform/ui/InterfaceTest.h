// An engine with a canvas, and a finger to press it with. Positions are pixels from the bottom left.
#pragma once

#include <fmt/format.h>

#include "platform/scene/Input.h"
#include "platform/scene/Screen.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"
#include "support/EngineTest.h"

class InterfaceTest : public EngineTest {
protected:
    // `children` is the inside of a JSON list of objects.
    Ref<SceneObject> SpawnCanvas(std::string_view children) {
        return Spawn(
            fmt::format(R"({{"name": "Canvas", "components": [{{"type": "Canvas"}}], "children": [{}]}})", children));
    }

    void Point(PointerInput::Kind kind, Vec2 position) {
        Input::PushPointer(kind, position);
        Step();
    }
    void Tap(Vec2 position) {
        Point(PointerInput::Kind::Down, position);
        Point(PointerInput::Kind::Up, position);
    }
    // Taps the topmost visible widget of that name.
    void Click(std::string_view name) {
        const std::vector<ui::Widget> widgets = ui::VisibleWidgets();
        const auto found = std::ranges::find(widgets.rbegin(), widgets.rend(), name, &ui::Widget::name);
        ASSERT_TRUE(found != widgets.rend()) << name << " cannot be seen";
        Tap({found->center().x, Screen::current().size().y - found->center().y});
    }
    void Press(Key key) {
        Input::PushKey(key, true);
        Step();
        Input::PushKey(key, false);
    }
};
