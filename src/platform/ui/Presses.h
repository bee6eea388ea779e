// Presses on the interface. The topmost widget under the pointer takes a press: a graphic that is a ray target, or any
// object with one of the handlers below. The press then goes up the hierarchy to the nearest object that handles it.
// Mouse and touch act alike. Positions are pixels from the bottom left; `ScaleFactor()` turns them into canvas units.
#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Stage.h"

namespace engine {

namespace ui {

struct PointerEvent {
    Vec2 position{0, 0};
    Vec2 pressPosition{0, 0};
    Vec2 delta{0, 0};  // since the drag's last event; for its first, since the press
};

// Behaviours implement these. Disabled ones hear nothing.
struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

// Follows the press wherever the pointer is by then, and comes early when a drag takes the press away.
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

// A press and a release on the same object.
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

// A drag begins once the pointer has moved a few units. It takes the press away from any other object, so a swipe that
// starts on a button is no click.
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

// Whether an enabled behaviour of the object handles presses, releases or clicks.
bool HandlesPresses(const SceneObject& object);
// The object that would take a press there, if any.
Ref<SceneObject> Raycast(Vec2 position);
// The object that would hear of a press there, if any.
Ref<SceneObject> PressHandlerAt(Vec2 position);
// The same two in what `Stage::Arrange` returned, for one who asks about many places of an unchanged interface.
Ref<SceneObject> Raycast(Vec2 position, std::span<const Placed> arranged);
Ref<SceneObject> PressHandlerAt(Vec2 position, std::span<const Placed> arranged);

// The control that was pressed last; unset after a press on anything else. It is up to date before any update runs.
Ref<SceneObject> SelectedObject();
void SetSelectedObject(Ref<SceneObject> object);

// Makes the interface of this run listen to the pointer. Canvases call it.
void ListenToPointer();

}  // namespace ui

}  // namespace engine
