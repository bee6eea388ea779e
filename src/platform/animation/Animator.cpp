/*
 * Moves cursors through clips, composes a pose from them and writes it to an object hierarchy.
 * Advance is the one step: a clip given to PlayClip takes it over alone, otherwise the layers
 * move, take due transitions and are laid over the rest pose in order. Play, the cross-fades and
 * the transitions all end in Enter, which changes only cursors and fades, so the pose follows at
 * the next step. Clip events are queued while cursors move and invoked once the pose is written.
 */
#include "platform/animation/Animator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/content/FieldReader.h"
#include "platform/core/Error.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Clock.h"

namespace engine {

// Keeps only the hash, so an error about a name loaded from content shows a number instead of the
// text.
void AnimName::Load(const FieldReader& value) { hash = AnimHash(value.Text()); }

// Both tests are needed: End clears the clip but leaves the serial, while another PlayClip sets a
// clip again under a higher serial.
bool ClipPlayback::isActive() const {
    return _animator && _animator->_single.clip && _animator->_single.serial == _serial;
}

void ClipPlayback::SetSpeed(float speed) const {
    if (isActive()) _animator->_single.speed = speed;
}

void ClipPlayback::Advance(float seconds) const {
    if (isActive()) _animator->Advance(seconds);
}

void ClipPlayback::End() const {
    // The layers' cursors stood still while the clip played, so the state machine carries on from
    // where it was.
    if (isActive()) _animator->_single.clip = {};
}

void Animator::Play(AnimName state, int layer, float normalizedTime) {
    const int index = StateIndex(state, layer);
    Enter(index, normalizedTime * LengthOf(index), 0.0f, {});
}

void Animator::PlayInFixedTime(AnimName state, int layer, float seconds) {
    Enter(StateIndex(state, layer), seconds, 0.0f, {});
}

void Animator::CrossFade(AnimName state, float normalizedDuration, int layer, float normalizedOffset,
                         float normalizedTransitionTime) {
    const int index = StateIndex(state, layer);
    // During a fade this is still the state being left, not the fade's target. Leaving a clip of 2
    // seconds with a duration of 0.25 fades for 0.5 seconds; leaving a state without a clip gives
    // 0, and Enter then switches at once.
    const float leftLength = LengthOf(LayerAt(states[index].layer).current.state);
    Enter(index, normalizedOffset * LengthOf(index), normalizedDuration * leftLength,
          {normalizedDuration, DurationUnit::Normalized, normalizedTransitionTime});
}

void Animator::CrossFadeInFixedTime(AnimName state, float seconds, int layer, float offsetSeconds,
                                    float normalizedTransitionTime) {
    Enter(StateIndex(state, layer), offsetSeconds, seconds, {seconds, DurationUnit::Fixed, normalizedTransitionTime});
}

void Animator::SetTrigger(AnimName trigger) {
    // Held at most once, so setting a trigger twice before it is used still allows only one
    // transition.
    if (std::ranges::find(_triggers, trigger.hash) == _triggers.end()) _triggers.push_back(trigger.hash);
}

void Animator::ResetTrigger(AnimName trigger) { std::erase(_triggers, trigger.hash); }

void Animator::SetInteger(AnimName name, int value) { _integers[name.hash] = value; }

int Animator::GetInteger(AnimName name) const {
    const auto found = _integers.find(name.hash);
    return found == _integers.end() ? 0 : found->second;
}

AnimatorStateInfo Animator::CurrentState(int layer) {
    const Cursor& cursor = LayerAt(layer).current;
    if (cursor.state < 0) return {};
    const AnimatorState& state = states[cursor.state];
    return {AnimHash(state.name), LengthOf(cursor.state), state.speed, speed, NormalizedTimeOf(cursor)};
}

AnimatorTransitionInfo Animator::CurrentTransition(int layer) {
    const std::optional<Fade>& fade = LayerAt(layer).fade;
    return fade ? fade->info : AnimatorTransitionInfo{};
}

bool Animator::IsInTransition(int layer) { return LayerAt(layer).fade.has_value(); }

void Animator::Advance(float seconds) {
    if (_single.clip) {
        AdvanceSingleClip(seconds);
    } else {
        EnsureLayers();
        // The animator's speed scales the layers only; a single clip goes by the speed set through
        // its handle.
        for (size_t layer = 0; layer < _layers.size(); ++layer) AdvanceLayer(static_cast<int>(layer), seconds * speed);
        ShowLayers();
    }
    RaiseEvents();
}

ClipPlayback Animator::PlayClip(Ref<AnimationClip> clip) {
    EnsureLayers();  // their rest pose is the designed one, not where this clip leaves things
    _single.rig.SetRoot(object());
    _single.rig.Add(*clip);
    _single.clip = clip;
    _single.cursor = {};
    _single.speed = 1.0f;
    return {Ref<Animator>(this), ++_single.serial};
}

void Animator::OnCreate() { EnsureLayers(); }

void Animator::OnDisable() {
    // Disabling the component alone keeps its place. Integers and a single clip survive
    // deactivation too.
    if (object().activeInHierarchy()) return;
    ResetLayers();
    _triggers.clear();
}

void Animator::OnPhase(Phase) {
    if (!_isStopped) Advance(realTime ? Clock::unscaledDeltaTime() : Clock::deltaTime());
}

// Not left to OnCreate alone: pooled objects are told what to play before their first activation.
void Animator::EnsureLayers() {
    if (!_layers.empty()) return;

    int lastLayer = 0;
    _rig.SetRoot(object());
    for (const AnimatorState& state : states) {
        if (state.layer < 0) throw Error(fmt::format("Animator state \"{}\" has a negative layer", state.name));
        lastLayer = std::max(lastLayer, state.layer);
        if (state.clip) _rig.Add(*state.clip);
    }
    // At least one layer even without states, so that the test at the top lets the build run only
    // once. The clips must be in the rig by now, because ResetLayers copies its rest pose.
    _layers.resize(lastLayer + 1);
    ResetLayers();

    // A misspelt state is reported now, not when its transition first comes due.
    for (const AnimatorTransition& transition : transitions) {
        const int layer = states[StateIndex(transition.to, kAnyLayer)].layer;
        if (!transition.from.empty()) static_cast<void>(StateIndex(transition.from, layer));
    }
}

void Animator::ResetLayers() {
    for (size_t index = 0; index < _layers.size(); ++index) {
        const auto first = std::ranges::find(states, static_cast<int>(index), &AnimatorState::layer);
        // A layer number that no state uses gets -1, which AdvanceLayer and Sample pass over.
        _layers[index].current = {first == states.end() ? -1 : static_cast<int>(first - states.begin())};
        _layers[index].fade.reset();
        _layers[index].shown = _rig.rest();
    }
}

Animator::Layer& Animator::LayerAt(int layer) {
    EnsureLayers();
    if (layer < 0 || layer >= std::ssize(_layers)) throw Error(fmt::format("The animator has no layer {}", layer));
    return _layers[layer];
}

// With a negative layer the first state of that name in the list wins, whichever layer it is on.
int Animator::StateIndex(AnimName name, int layer) const {
    const auto found = std::ranges::find_if(states, [&](const AnimatorState& state) {
        return (layer < 0 || state.layer == layer) && AnimHash(state.name) == name.hash;
    });
    if (found != states.end()) return static_cast<int>(found - states.begin());
    throw Error(fmt::format("The animator of {} has no state \"{}\"{}", object().path(),
                            name.text.empty() ? std::to_string(name.hash) : std::string(name.text),
                            layer < 0 ? "" : fmt::format(" on layer {}", layer)));
}

float Animator::LengthOf(int state) const {
    return state >= 0 && states[state].clip ? states[state].clip->length() : 0.0f;
}

// A state without length is over as soon as it begins.
float Animator::NormalizedTimeOf(const Cursor& cursor) const {
    const float length = LengthOf(cursor.state);
    return length > 0.0f ? static_cast<float>(cursor.seconds / length) : 1.0f;
}

void Animator::Enter(int state, float offsetSeconds, float fadeSeconds, const AnimatorTransitionInfo& info) {
    Layer& layer = LayerAt(states[state].layer);
    const Cursor target{state, offsetSeconds};
    if (fadeSeconds <= 0.0f) {
        layer.current = target;
        layer.fade.reset();
        return;
    }
    const bool interrupts = layer.fade.has_value();
    // The interrupted fade's target becomes the state being left, but the new fade starts from the
    // mix last shown, frozen in `held`, so the pose does not jump.
    if (interrupts) {
        layer.current = layer.fade->target;
        layer.held = layer.shown;
    }
    layer.fade = Fade{target, fadeSeconds, info, interrupts};
}

void Animator::AdvanceLayer(int index, float seconds) {
    Layer& layer = _layers[index];
    if (layer.current.state < 0) return;

    if (layer.fade) {
        // Moved without MoveCursor, which is why a state that is fading out raises no events.
        layer.current.seconds += seconds * states[layer.current.state].speed;
        // The absolute value lets a fade finish even when the animator runs backwards. A step of
        // 0.1 in a fade of 0.5 seconds adds 0.2.
        layer.fade->info.normalizedTime += std::abs(seconds) / layer.fade->seconds;
    }
    Cursor& leading = layer.fade ? layer.fade->target : layer.current;
    MoveCursor(leading, states[leading.state].clip, seconds * states[leading.state].speed);

    // Ends the fade before transitions are looked at, so one that leaves the entered state can be
    // taken in this same step.
    if (layer.fade && layer.fade->info.normalizedTime >= 1.0f) {
        layer.current = layer.fade->target;
        layer.fade.reset();
    }
    TakeTransition(index);
}

void Animator::TakeTransition(int index) {
    const Layer& layer = _layers[index];
    const Cursor& leading = layer.fade ? layer.fade->target : layer.current;
    for (const AnimatorTransition& transition : transitions) {
        const bool isFromAny = transition.from.empty();
        if (!isFromAny && (layer.fade || transition.from != states[leading.state].name)) continue;
        if (!IsDue(transition, leading)) continue;

        const int to = StateIndex(transition.to, isFromAny ? kAnyLayer : index);
        // A transition from any state is looked at by each layer, but only the layer that holds
        // its target takes it.
        if (states[to].layer != index) continue;
        // Without a trigger to use up, it would restart its own state in every frame.
        if (isFromAny && to == leading.state && transition.trigger.empty()) continue;

        // Layers advance in order, so a trigger used up here is already gone for the later ones in
        // this step.
        ResetTrigger(transition.trigger);
        Enter(to, 0.0f, transition.seconds, {transition.seconds, DurationUnit::Fixed, 0.0f, isFromAny});
        return;
    }
}

bool Animator::IsDue(const AnimatorTransition& transition, const Cursor& cursor) const {
    if (!transition.trigger.empty() && std::ranges::find(_triggers, AnimHash(transition.trigger)) == _triggers.end()) {
        return false;
    }
    if (!transition.integer.empty() && GetInteger(transition.integer) != transition.equals) return false;
    // Normalized time counts laps, so an exit time of 2 on a looping clip waits for two of them. A
    // state without length stands at 1 and meets any exit time up to that at once.
    return !transition.exitTime || NormalizedTimeOf(cursor) >= *transition.exitTime;
}

// Queues the events passed on the way, lap by lap; playing backwards raises none.
void Animator::MoveCursor(Cursor& cursor, const Ref<AnimationClip>& clip, double seconds) {
    const double from = cursor.seconds;
    // An event exactly at the end of a step is raised by that step, so the next must leave it out.
    // Only a fresh cursor includes its starting point, or an event at time 0 would be lost.
    const bool includesFrom = std::exchange(cursor.isFresh, false);
    cursor.seconds += seconds;
    if (!clip || clip->events.empty()) return;

    const double length = clip->length();
    const bool loops = clip->loop && length > 0.0;
    // For a looping clip of 2 seconds with an event at 0.5, a step from 1.9 to 2.6 starts at lap
    // 0, where 0.5 is already past, and queues the event in lap 1, at 2.5.
    for (double lap = loops ? std::floor(from / length) : 0.0; lap * length <= cursor.seconds; ++lap) {
        for (const ClipEvent& event : clip->events) {
            const double at = lap * length + event.time;
            if (at > cursor.seconds || at < from || (at == from && !includesFrom)) continue;
            // The queue points into `events`, so an entry must not be removed from the map before
            // RaiseEvents is done with it.
            if (const auto calls = events.find(event.name); calls != events.end()) _dueEvents.push_back(&calls->second);
        }
        if (!loops) break;
    }
}

void Animator::ShowLayers() {
    _pose = _rig.rest();
    for (Layer& layer : _layers) {
        if (!layer.fade) {
            Sample(layer.current, _pose);
        } else {
            // Both sides of the blend start from the layers below, so a property that only one of
            // the two states animates fades to or from what those layers show.
            _enteredPose = _pose;
            Sample(layer.fade->target, _enteredPose);
            if (layer.fade->isFromHeldPose) {
                _pose = layer.held;
            } else {
                Sample(layer.current, _pose);
            }
            _rig.Blend(_pose, _enteredPose, layer.fade->info.normalizedTime);
        }
        // Holds the layers below as well, so a later interruption can use it as a complete
        // starting pose.
        layer.shown = _pose;
    }
    _rig.Write(_pose, rootMotion);
}

void Animator::Sample(const Cursor& cursor, Pose& pose) const {
    if (cursor.state < 0) return;
    if (const Ref<AnimationClip>& clip = states[cursor.state].clip) _rig.Sample(*clip, cursor.seconds, pose);
}

void Animator::AdvanceSingleClip(float seconds) {
    MoveCursor(_single.cursor, _single.clip, seconds * _single.speed);
    _pose = _single.rig.rest();
    _single.rig.Sample(*_single.clip, _single.cursor.seconds, _pose);
    _single.rig.Write(_pose, rootMotion);
}

// The calls may step this animator again, which then carries on with the same queue.
void Animator::RaiseEvents() {
    while (_nextEvent < _dueEvents.size()) _dueEvents[_nextEvent++]->Invoke();
    // A call that steps the animator empties the queue itself. Resetting the index along with it
    // makes the outer loop stop there.
    _dueEvents.clear();
    _nextEvent = 0;
}

}  // namespace engine
