/*
 * Plays changes and callbacks along time lines. MakeTween and NewSequence get a TweenScript from
 * the TweenRunner, which owns it and advances it in the Tweens phase until it is over. Handles
 * hold it weakly: dropping one stops nothing, and calls on a finished script do nothing. Sequences
 * are built by moving the steps of other scripts into their own, shifted in time.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/core/Error.h"
#include "platform/core/PerRun.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Clock.h"

namespace engine {

// A tween and a sequence are the same thing inside: steps on a time line. A sequence simply takes
// over the steps of what is added to it.
struct TweenScript {
    struct Step {
        double start = 0.0;
        double seconds = 0.0;
        std::function<void()> begin;       // a callback, or the reading of a start value
        std::function<void(float)> apply;  // given the eased progress; empty for a callback
        Ease ease = Ease::Unset;
        bool hasBegun = false;
        bool isDone = false;
    };

    std::vector<Step> steps;  // by start; those that start together, in the order they were added
    std::vector<Ref<Object>> targets;
    double duration = 0.0;
    // Where Join places its part: the start of what was last appended.
    double lastAppendedAt = 0.0;
    double time = 0.0;
    bool isRealTime = false;
    bool isOver = false;

    void Add(Step step) {
        duration = std::max(duration, step.start + step.seconds);
        // The upper bound puts a step after those with the same start, which keeps the order of
        // adding. Inserting can move the other steps in memory.
        steps.insert(std::ranges::upper_bound(steps, step.start, {}, &Step::start), std::move(step));
    }

    void Absorb(TweenScript& part, double at) {
        for (Step& step : part.steps) {
            step.start += at;
            Add(std::move(step));
        }
        targets.insert(targets.end(), part.targets.begin(), part.targets.end());
        // Taken from the part as well as from its steps, since a part may end in an interval that
        // no step covers.
        duration = std::max(duration, at + part.duration);
        // Makes the runner drop the emptied part and turns handles to it inactive. Its isRealTime
        // is not taken over; the sequence's own clock drives the steps.
        part.isOver = true;
    }

    void Advance(double seconds) {
        time += seconds;
        // By index, with the size read afresh, as a callback may add steps. One that starts at the
        // same time as the callback is inserted after it and still runs in this pass.
        for (size_t i = 0; i < steps.size() && steps[i].start <= time; ++i) {
            if (steps[i].isDone) continue;
            // Asked before each step, because the step before may have killed the script or
            // destroyed a target.
            if (!CanGoOn()) return;
            Run(steps[i]);
        }
        // Checked after the loop, so a callback placed exactly at the duration has run, and one
        // that lengthened the script keeps it going.
        if (time >= duration || !CanGoOn()) isOver = true;
    }

private:
    Ref<Object> Context() const { return targets.empty() ? nullptr : targets.front(); }

    // One lost target ends the whole script; a script without targets, such as a sequence of
    // callbacks, goes on.
    bool CanGoOn() {
        if (!std::ranges::all_of(targets, [](const Ref<Object>& target) { return static_cast<bool>(target); }))
            isOver = true;
        return !isOver;
    }

    // A step that fails is reported once and left out; what follows it still happens.
    void Run(Step& step) {
        // Set before anything can throw, so a failing step stays done; a change that succeeds but
        // has time left clears it again below.
        step.isDone = true;
        if (!step.apply) {
            // Taken out first, since the callback may add steps and so move this one.
            const std::function<void()> callback = std::move(step.begin);
            Guarded(Context(), callback);
            return;
        }
        Guarded(Context(), [&] {
            // The start value is read on the first run and not when the tween is made, so a later
            // part of a sequence sets out from where the earlier one left the object.
            if (!std::exchange(step.hasBegun, true)) step.begin();
            // A step of 0 seconds is at its end at once, which avoids dividing by 0. A step from 1
            // lasting 2 has progress 0.25 at time 1.5, and exactly 1 from time 3 on.
            const bool isAtEnd = time >= step.start + step.seconds;
            step.apply(isAtEnd ? 1.0f : Eased(step.ease, static_cast<float>((time - step.start) / step.seconds)));
            step.isDone = isAtEnd;
        });
    }
};

namespace {

class TweenRunner {
public:
    TweenRunner() {
        Engine::current().On(Phase::Tweens, [this] { Advance(); });
    }

    std::shared_ptr<TweenScript> NewScript() { return _scripts.emplace_back(std::make_shared<TweenScript>()); }

private:
    // Scripts made by a callback begin in the next frame.
    void Advance() {
        for (size_t i = 0, count = _scripts.size(); i < count; ++i) {
            // Refers to the script and not to its slot, which moves if a callback makes a new
            // script and the vector grows.
            TweenScript& script = *_scripts[i];
            if (!script.isOver) script.Advance(script.isRealTime ? Clock::unscaledDeltaTime() : Clock::deltaTime());
        }
        std::erase_if(_scripts, [](const auto& script) { return script->isOver; });
    }

    std::vector<std::shared_ptr<TweenScript>> _scripts;
};

// `read` gives the start value when the step begins; `write` gets that value and the progress.
template <class Read, class Write>
Tween MakeTween(Ref<Object> target, float seconds, Read read, Write write) {
    if (!target.object()) throw Error("A tween needs a target");

    // Shared by both lambdas, so that the value begin stores is the one apply reads, even after
    // the step is moved into a sequence.
    const auto from = std::make_shared<decltype(read())>();
    const std::shared_ptr<TweenScript> script = PerRun<TweenRunner>().NewScript();
    script->targets.push_back(target);
    // Zero or negative seconds become 0: the end value is then written in the first advance.
    script->Add({.seconds = seconds > 0.0f ? seconds : 0.0f,
                 .begin = [from, read] { *from = read(); },
                 .apply = [from, write](float progress) { write(*from, progress); }});
    return Tween(script);
}

TweenScript::Step CallbackAt(double start, std::function<void()> callback) {
    // The empty apply is how Run tells a callback from a change.
    return {.start = start, .begin = std::move(callback), .apply = {}};
}

}  // namespace

std::shared_ptr<TweenScript> TweenHandle::script() const {
    std::shared_ptr<TweenScript> script = _script.lock();
    // A script that is over counts as gone even before the runner has erased it.
    return script && !script->isOver ? script : nullptr;
}

bool TweenHandle::isActive() const { return script() != nullptr; }

float TweenHandle::duration() const {
    const auto self = script();
    return self ? static_cast<float>(self->duration) : 0.0f;
}

void TweenHandle::Kill() const {
    // Only marks the script, so steps not yet reached, OnComplete callbacks among them, do not
    // run.
    if (const auto self = script()) self->isOver = true;
}

Tween Tween::SetEase(Ease ease) const {
    // The front step is the change that MakeTween added first; OnComplete callbacks sort after it,
    // even when the duration is 0.
    if (const auto self = script()) self->steps.front().ease = ease;
    return *this;
}

Tween Tween::InRealTime() const {
    if (const auto self = script()) self->isRealTime = true;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    // Becomes a step at the tween's end, so it moves along into a sequence: a tween of 1 second
    // appended at 2 calls back at 3.
    if (const auto self = script()) self->Add(CallbackAt(self->duration, std::move(callback)));
    return *this;
}

// The empty interval moves the append point to the current end, and Join places the part there.
// Append A of 2 seconds, Join B of 3, Append C of 1: A and B start at 0, C at 3, and the whole
// lasts 4.
Sequence Sequence::Append(const TweenHandle& part) const { return AppendInterval(0.0f).Join(part); }

Sequence Sequence::Join(const TweenHandle& part) const {
    if (const auto self = script(), added = part.script(); self && added) self->Absorb(*added, self->lastAppendedAt);
    return *this;
}

Sequence Sequence::Insert(float atSeconds, const TweenHandle& part) const {
    // Leaves lastAppendedAt alone, so a following Join still starts with the last appended part.
    if (const auto self = script(), added = part.script(); self && added) self->Absorb(*added, atSeconds);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (const auto self = script()) {
        // Noted before the duration grows, so a Join right after an interval starts with the
        // interval, while an Append starts after it.
        self->lastAppendedAt = self->duration;
        if (seconds > 0.0f) self->duration += seconds;
    }
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    if (const auto self = AppendInterval(0.0f).script()) self->Add(CallbackAt(self->duration, std::move(callback)));
    return *this;
}

Sequence Sequence::InsertCallback(float atSeconds, std::function<void()> callback) const {
    if (const auto self = script()) self->Add(CallbackAt(atSeconds, std::move(callback)));
    return *this;
}

Sequence Sequence::InRealTime() const {
    if (const auto self = script()) self->isRealTime = true;
    return *this;
}

namespace Tweens {

Sequence NewSequence() { return Sequence(PerRun<TweenRunner>().NewScript()); }

Tween To(Ref<Object> target, std::function<float()> get, std::function<void(float)> set, float to, float seconds) {
    // The mix also extrapolates, so progress beyond 1 from a back curve carries the value past its
    // goal before it returns.
    return MakeTween(target, seconds, std::move(get),
                     [set = std::move(set), to](float from, float progress) { set(glm::mix(from, to, progress)); });
}

Tween Move(Ref<SceneObject> object, Vec3 worldPosition, float seconds) {
    return MakeTween(
        object, seconds, [=] { return object->position(); },
        [=](Vec3 from, float progress) { object->SetPosition(glm::mix(from, worldPosition, progress)); });
}

Tween MoveLocal(Ref<SceneObject> object, Vec3 localPosition, float seconds) {
    return MakeTween(
        object, seconds, [=] { return object->localPosition(); },
        [=](Vec3 from, float progress) { object->SetLocalPosition(glm::mix(from, localPosition, progress)); });
}

Tween RotateLocalBy(Ref<SceneObject> object, Vec3 degrees, float seconds) {
    // Scales the angles instead of blending two rotations, so 360 degrees makes a full turn, with
    // 180 at half progress, although start and end look the same.
    return MakeTween(
        object, seconds, [=] { return object->localRotation(); },
        [=](Quat from, float progress) { object->SetLocalRotation(from * Math::Euler(degrees * progress)); });
}

}  // namespace Tweens

}  // namespace engine
