// The base of the behaviours that make up the interface. Their fields are plain data, read whenever the interface is
// drawn or pressed: nothing has to be told of a change. Lengths are in canvas units (see Canvas.h).
#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/Rect.h"

namespace engine {

namespace ui {

class Painter;
class RectTransform;

// What an interface object inherits from its parent and hands on to its children.
struct Surroundings {
    Affine toScreen;      // from the object's own space, whose origin is its pivot, to pixels from the bottom left
    Rect clip;            // pixels
    float restScale = 1;  // pixels to a unit when no animation scales the object; glyphs are drawn at this size
    float alpha = 1;
    float brightness = 1;
    float saturation = 1;
    int order = 0;
    bool takesPresses = true;
};

class Element : public Behaviour {
public:
    // Throws when the object has none.
    RectTransform& rectTransform() const;

    // Changes how the object, whose rectangle is `rect`, and all below it appear. Asked of disabled elements too.
    virtual void Affect(Surroundings& /*surroundings*/, const Rect& /*rect*/) const {}
};

// An element that draws. Graphics are drawn in the order of the hierarchy, parents first.
class Graphic : public Element {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = false;  // takes presses inside its rectangle, so that nothing beneath gets them
    FIELDS(color, raycastTarget)

    virtual void Paint(Painter& painter, const Rect& rect) const = 0;
};

}  // namespace ui

}  // namespace engine
