/*
 * Turns pointer input into messages for behaviours. One router per run reads the queued inputs in
 * the input phase, looks for the topmost object under a press, and climbs from it to the nearest
 * press handler and, separately, to the nearest drag handler. It remembers both until the release,
 * because a drag that begins on one object takes the press away from another. The hit tests walk
 * the stage's arrangement backwards and also serve callers outside the router, which holds the
 * current selection too.
 */
#include "platform/ui/Presses.h"

#include <utility>

#include "platform/core/PerRun.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Input.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Stage.h"

namespace engine {

namespace ui {
namespace {

// Pointer positions are pixels, so this is multiplied by `ScaleFactor()` before use: at a factor
// of 2 a drag needs 20 pixels.
constexpr float kDragThreshold = 10;  // canvas units

template <class... Handler>
bool Handles(const SceneObject& object) {
    return std::ranges::any_of(object.behaviours(), [](const auto& behaviour) {
        return behaviour->isActiveAndEnabled() && (Cast<Handler>(*behaviour) || ...);
    });
}

// The search begins with the object itself. It gives null for a null object, or when nothing up to
// the root handles the message.
template <class... Handler>
Ref<SceneObject> NearestHandler(Ref<SceneObject> object) {
    while (object && !Handles<Handler...>(*object)) object = object->parent();
    return object;
}

// A ray target takes the press even if neither it nor an ancestor handles it, and so shields what
// lies beneath. An object that handles presses or drags needs no graphic.
bool TakesPresses(const SceneObject& object) {
    const bool isRayTarget = std::ranges::any_of(object.behaviours(), [](const auto& behaviour) {
        const auto* graphic = Cast<Graphic>(*behaviour);
        return graphic && graphic->enabled() && graphic->raycastTarget;
    });
    return isRayTarget || HandlesPresses(object) || Handles<IDragHandler>(object);
}

// Does nothing for a null object, so callers need not check. Behaviours added by a handler are
// reached too, since the size is read anew each time.
template <class Handler>
void Send(Ref<SceneObject> object, void (Handler::*message)(const PointerEvent&), const PointerEvent& event) {
    // By index, because a handler may add behaviours.
    for (size_t i = 0; object && i < object->behaviours().size(); ++i) {
        Behaviour* behaviour = object->behaviours()[i].get();
        auto* handler = dynamic_cast<Handler*>(behaviour);
        // Tested just before the call, so a behaviour that an earlier handler has switched off is
        // skipped.
        if (handler && behaviour->isActiveAndEnabled()) Guarded(behaviour, [&] { (handler->*message)(event); });
    }
}

class PointerRouter {
public:
    PointerRouter() {
        Engine::current().On(Phase::Input, [this] { Route(); });
    }

    Ref<SceneObject> selected;

private:
    // Inputs are taken in order, so a press and release within one frame still make a click. After
    // an ordinary release the final `LetGo` finds nothing to do.
    void Route() {
        for (const PointerInput& input : Input::pointerInputs()) {
            switch (input.kind) {
                case PointerInput::Kind::Down: Press(input.position); break;
                case PointerInput::Kind::Move: Move(input.position); break;
                case PointerInput::Kind::Up: Release(input.position); break;
            }
        }
        // The release is lost when it comes during a pause.
        if (!Input::isPointerHeld()) LetGo();
    }

    // Any earlier press ends first, while `_event` still holds its positions; only then is the
    // event started afresh.
    void Press(Vec2 position) {
        LetGo();
        _event = {.position = position, .pressPosition = position};
        const Ref<SceneObject> hit = Raycast(position);
        _pressed = NearestHandler<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler>(hit);
        _dragged = NearestHandler<IDragHandler>(hit);

        const Ref<Selectable> control = _pressed ? _pressed->Find<Selectable>() : nullptr;
        // Set before the message goes out, so a handler for the press sees the new selection and
        // may replace it.
        selected = control && control->IsInteractable() ? _pressed : nullptr;
        Send(_pressed, &IPointerDownHandler::OnPointerDown, _event);
    }

    // Until the threshold is reached the delta counts from the press, so no distance is lost. With
    // a threshold of 20 pixels and a press at x = 100, a move to 112 sends nothing, one to 125
    // begins the drag with a delta of 25, and one to 130 sends 5.
    void Move(Vec2 position) {
        const Vec2 last = std::exchange(_event.position, position);
        if (!_dragged || position == last) return;
        _event.delta = position - (_isDragging ? last : _event.pressPosition);
        if (!_isDragging) {
            if (glm::length(_event.delta) < kDragThreshold * ScaleFactor()) return;
            _isDragging = true;
            // An object that handles both keeps its press and hears of the release at the end, but
            // gets no click.
            if (_pressed != _dragged) Send(std::exchange(_pressed, nullptr), &IPointerUpHandler::OnPointerUp, _event);
            Send(_dragged, &IDragHandler::OnBeginDrag, _event);
        }
        Send(_dragged, &IDragHandler::OnDrag, _event);
    }

    void Release(Vec2 position) {
        // The last stretch counts as movement, so a release far from the press becomes a drag and
        // not a click.
        Move(position);
        const bool isClick = _pressed && !_isDragging && PressHandlerAt(position) == _pressed;
        // `LetGo` clears `_pressed`, so the target is kept for the click, which comes after the up
        // message.
        const Ref<SceneObject> pressed = _pressed;
        LetGo();
        if (isClick) Send(pressed, &IPointerClickHandler::OnPointerClick, _event);
    }

    // Ends the press and then the drag. The fields are emptied before each message, so a second
    // call sends nothing, and the end of a drag is sent only if it had begun.
    void LetGo() {
        Send(std::exchange(_pressed, nullptr), &IPointerUpHandler::OnPointerUp, _event);
        const Ref<SceneObject> dragged = std::exchange(_dragged, nullptr);
        if (std::exchange(_isDragging, false)) Send(dragged, &IDragHandler::OnEndDrag, _event);
    }

    PointerEvent _event;
    Ref<SceneObject> _pressed;
    Ref<SceneObject> _dragged;  // or will be, once the pointer has moved far enough
    bool _isDragging = false;
};

}  // namespace

bool HandlesPresses(const SceneObject& object) {
    return Handles<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler>(object);
}

// The arrangement runs from back to front, so the first match from its end is the topmost.
// `pressMap` is used and not `toScreen`, because elements are handed the surroundings to affect
// but not `pressMap`.
Ref<SceneObject> Raycast(Vec2 position, std::span<const Placed> arranged) {
    for (auto placed = arranged.rbegin(); placed != arranged.rend(); ++placed) {
        if (placed->surroundings.takesPresses && placed->surroundings.clip.Contains(position) &&
            placed->pressMap.Covers(placed->rect, position) && TakesPresses(*placed->object)) {
            return placed->object;
        }
    }
    return nullptr;
}

Ref<SceneObject> Raycast(Vec2 position) { return Raycast(position, Stage::current().Arrange()); }

Ref<SceneObject> PressHandlerAt(Vec2 position) { return PressHandlerAt(position, Stage::current().Arrange()); }

Ref<SceneObject> PressHandlerAt(Vec2 position, std::span<const Placed> arranged) {
    return NearestHandler<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler>(Raycast(position, arranged));
}

Ref<SceneObject> SelectedObject() { return PerRun<PointerRouter>().selected; }

// Takes any object, without the check for an interactable control that a press makes. The next
// press overwrites it.
void SetSelectedObject(Ref<SceneObject> object) { PerRun<PointerRouter>().selected = object; }

// Asking for the router is enough, as its constructor subscribes to the input phase.
void ListenToPointer() { PerRun<PointerRouter>(); }

}  // namespace ui

}  // namespace engine
