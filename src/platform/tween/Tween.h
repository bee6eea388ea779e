// Tweens change a value over time; sequences chain tweens, pauses and callbacks. Times are seconds.
//
//     Tweens::NewSequence()
//         .Append(Tweens::Move(hero, landPoint, 0.3f).SetEase(Ease::Linear))
//         .AppendCallback([=] { Strike(); })
//         .Append(Tweens::Move(hero, returnPoint, 0.2f));
//
// Both start by themselves in the next tween phase, so finish building one in the call that makes
// it. A tween reads its start value when its turn comes. Once the target of any of its tweens is
// gone, a sequence ends silently, without its remaining callbacks.
#pragma once

#include <functional>
#include <memory>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/tween/Ease.h"

namespace engine {

class SceneObject;
struct TweenScript;

// What tweens and sequences share. Handles are weak and cheap to copy; every operation on an empty
// or finished one does nothing.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<TweenScript> script) : _script(std::move(script)) {}

    // False once it has completed, been killed or been handed to a sequence.
    [[nodiscard]] bool isActive() const;
    [[nodiscard]] float duration() const;

    // Ends it where it stands, without its remaining callbacks.
    void Kill() const;

protected:
    [[nodiscard]] std::shared_ptr<TweenScript> script() const;

private:
    friend class Sequence;

    std::weak_ptr<TweenScript> _script;
};

class Tween : public TweenHandle {
public:
    using TweenHandle::TweenHandle;

    Tween SetEase(Ease ease) const;
    // Ignores the time scale. Inside a sequence, the sequence's clock holds.
    Tween InRealTime() const;
    Tween OnComplete(std::function<void()> callback) const;
};

class Sequence : public TweenHandle {
public:
    using TweenHandle::TweenHandle;

    // Starts `part` after everything added so far.
    Sequence Append(const TweenHandle& part) const;
    // Starts `part` together with what was appended last.
    Sequence Join(const TweenHandle& part) const;
    Sequence Insert(float atSeconds, const TweenHandle& part) const;

    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence InsertCallback(float atSeconds, std::function<void()> callback) const;

    // Ignores the time scale.
    Sequence InRealTime() const;
};

namespace Tweens {

Sequence NewSequence();

// Any number that belongs to `target`; `get` and `set` are never called once the target is gone.
Tween To(Ref<Object> target, std::function<float()> get, std::function<void(float)> set, float to, float seconds);

Tween Move(Ref<SceneObject> object, Vec3 worldPosition, float seconds);
Tween MoveLocal(Ref<SceneObject> object, Vec3 localPosition, float seconds);

// Turns the object about its own axes by Euler degrees, which may make several full turns.
Tween RotateLocalBy(Ref<SceneObject> object, Vec3 degrees, float seconds);

}  // namespace Tweens

}  // namespace engine
