/*
 * Plays states, triggers and clips on one animator or a row of them. The forms that return a
 * Routine spread the work over time, and the others start everything at once. Routines take their
 * lists and strings by value, because they go on after the caller has returned. Backwards forms
 * reverse a copy of the list and use the forward ones.
 */
#include "base/views/AnimatorExtensions.h"

#include <algorithm>

#include "platform/time/Scheduler.h"
#include "schema/Contexts.h"

namespace AnimatorExtensions {

namespace {

Animators Reversed(const Animators& animators) { return {animators.rbegin(), animators.rend()}; }

void PlayAtSpeed(Animator& animator, int stateHash, float speed) {
    animator.Play(stateHash);
    animator.speed = speed;
}

}  // namespace

Routine TriggerSequence(Animators animators, std::string trigger, float delay) {
    for (const Ref<Animator>& animator : animators) {
        animator->SetTrigger(trigger);
        // The wait also follows the last animator: three with a delay of 0.2 are triggered at 0,
        // 0.2 and 0.4, and the routine ends at 0.6.
        co_await Seconds(delay);
    }
}

Routine TriggerBackwards(Animators animators, std::string trigger, float delay) {
    return TriggerSequence(Reversed(animators), std::move(trigger), delay);
}

void PlaySequence(const Animators& animators, int stateHash, float speed) {
    for (const Ref<Animator>& animator : animators) PlayAtSpeed(*animator, stateHash, speed);
}

Routine PlaySequence(Animators animators, int stateHash, float speed, float delay) {
    for (const Ref<Animator>& animator : animators) {
        PlayAtSpeed(*animator, stateHash, speed);
        co_await Seconds(delay);
    }
}

void PlayBackwards(const Animators& animators, const std::string& stateName, float speed) {
    PlaySequence(Reversed(animators), AnimHash(stateName), speed);
}

Routine PlayBackwards(Animators animators, int stateHash, float speed, float delay) {
    return PlaySequence(Reversed(animators), stateHash, speed, delay);
}

Routine PlayAndOnComplete(Ref<Animator> animator, std::string stateName, int layer, float normalizedTime,
                          std::function<void()> onComplete) {
    animator->Play(stateName, layer, normalizedTime);
    // Advancing by zero lets the animator take up the new state without passing time, so that the
    // duration below belongs to that state.
    animator->Advance(0);
    // A negative layer is no index, so the state is then read from layer 0.
    const float duration = CalcAnimDurationSec(animator->CurrentState(std::max(layer, 0)));
    if (!onComplete) co_return;
    if (duration > 0) co_await Seconds(duration);
    onComplete();
}

Routine BlockInput(Contexts& contexts, float seconds, std::string reason) {
    // The same reason has to be used for both calls, and `contexts` must outlive the wait.
    contexts.Services.WmLayer->BlockInput(reason, true);
    co_await Seconds(seconds);
    contexts.Services.WmLayer->BlockInput(reason, false);
}

float CalcAnimDurationSec(const AnimatorStateInfo& state) {
    // The two speeds multiply: a length of 1.2 with 2 and 1.5 lasts 0.4 seconds.
    return state.length / (state.speedMultiplier * state.speed);
}

void PlaceAt_AndSetSpeed0(Ref<Animator> animator, AnimName state, float normalizedTime, int layer) {
    animator->Play(state, layer, normalizedTime);
    // The speed stays 0 until something sets it again, as PlayAtSpeed does.
    animator->speed = 0;
}

void PlayClip(Ref<Animator> animator, Ref<AnimationClip> clip, float speed) {
    animator->SetEnabled(true);
    const ClipPlayback playback = animator->PlayClip(clip);
    // Speed 0 means no playing: the clip is advanced by its whole length at once, which also
    // avoids dividing by zero below.
    if (speed == 0) return AfterPlayClip(animator, playback, clip->length());

    const float duration = clip->length() / speed;
    playback.SetSpeed(speed);
    // The animator and playback handles are captured by copy, since this call has returned by
    // then.
    Scheduler::CallDelayed(duration, [=] { AfterPlayClip(animator, playback, duration); });
}

void AfterPlayClip(Ref<Animator> animator, ClipPlayback playback, float seconds) {
    if (seconds >= 0) playback.Advance(seconds);
    // A playback that is no longer active leaves the animator enabled, so a late callback does not
    // switch it off under a newer one.
    if (!playback.isActive()) return;
    animator->SetEnabled(false);
    playback.End();
}

}  // namespace AnimatorExtensions
