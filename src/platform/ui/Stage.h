// Works out where the objects of all canvases are. Nothing is kept from one call to the next: drawing, presses and
// queries each walk the hierarchy as it is, and a frame in which nobody asks costs nothing.
#pragma once

#include <span>
#include <vector>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace engine {

namespace ui {

class LayoutGroup;

struct Placed {
    SceneObject* object = nullptr;
    Rect rect;  // around the pivot
    Surroundings surroundings;
    // `surroundings.toScreen` before the object's own elements had their say: a button that shrinks under the finger
    // must not slip out from under it.
    Affine pressMap;
    int index = 0;  // in the order of the hierarchy
};

class Stage {
public:
    static Stage& current();

    void Add(Canvas& canvas) { _canvases.push_back(canvas); }

    // All active objects of all canvases, from back to front. Valid until the next call or change of the hierarchy.
    std::span<const Placed> Arrange();

private:
    void Visit(SceneObject& object, const Placed& parent, const LayoutGroup* group);

    std::vector<Ref<Canvas>> _canvases;
    std::vector<Placed> _placed;
};

// Where one object is or, if inactive, would be, without the effects of elements.
Placed Locate(SceneObject& object);
// The same for the rectangle that the object is anchored in.
Placed LocateParent(const SceneObject& object);

}  // namespace ui

}  // namespace engine
