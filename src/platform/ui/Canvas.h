// The roots of the interface, and the elements that fade, clip or deafen a whole branch of it.
//
// A root canvas covers the screen. It measures at least 800 x 600 units on a wide screen and at least 450 x 800 on a
// tall one, so at those two window sizes a unit is a pixel.
#pragma once

#include "platform/ui/Element.h"

namespace engine {

class Camera;

namespace ui {

// Pixels to a canvas unit.
float ScaleFactor();
Vec2 CanvasSize();

// A disabled canvas hides everything below it.
class Canvas : public Element {
public:
    // Higher orders lie on top. A canvas inside another adds its order to the outer one's.
    int sortingOrder = 0;
    // The camera that this interface belongs to. Canvases lie over the finished picture, whichever it is.
    Ref<Camera> worldCamera;
    FIELDS(sortingOrder)

    void OnCreate() override;
    void Affect(Surroundings& surroundings, const Rect& rect) const override;
};

// While it is disabled, presses pass through its object and all below. A canvas needs none to take presses.
class Raycaster : public Element {
public:
    void Affect(Surroundings& surroundings, const Rect& rect) const override;
};

class CanvasGroup : public Element {
public:
    float alpha = 1;
    bool interactable = true;    // false: the controls below still take presses, but ignore them
    bool blocksRaycasts = true;  // false: presses pass through
    FIELDS(alpha, interactable, blocksRaycasts)

    void Affect(Surroundings& surroundings, const Rect& rect) const override;
};

// Clips drawing and presses to the upright rectangle around the object's own.
class Mask : public Element {
public:
    void Affect(Surroundings& surroundings, const Rect& rect) const override;
};

}  // namespace ui

}  // namespace engine
