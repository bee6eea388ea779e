// What is on the screen, for tools that play the game and for tests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/SceneObject.h"

namespace engine {

namespace ui {

struct Widget {
    Ref<SceneObject> object;
    std::string name;
    Vec2 topLeft{0, 0};  // pixels from the top left of the screen, cut to what masks and screen leave of it
    Vec2 size{0, 0};
    std::string text;        // its own; for a control, the texts inside it
    bool clickable = false;  // a press at its centre reaches it, and it is interactable

    Vec2 center() const { return topLeft + size * 0.5f; }
};

// Every object that draws or handles presses and can be seen, from back to front.
std::vector<Widget> VisibleWidgets();
// Those of them whose object has that name.
std::vector<Widget> VisibleWidgets(std::string_view name);

}  // namespace ui

}  // namespace engine
