// What the game does with animators: starting several in a row, waiting for a state, freezing one, and playing a clip
// outside the state machine. Times are seconds.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/time/Routine.h"
#include "schema/Contexts.h"

namespace AnimatorExtensions {

using Animators = std::vector<Ref<Animator>>;

// The routines wait `delay` after each animator, also after the last.
Routine TriggerSequence(Animators animators, std::string trigger, float delay);
Routine TriggerBackwards(Animators animators, std::string trigger, float delay);
void PlaySequence(const Animators& animators, int stateHash, float speed);
Routine PlaySequence(Animators animators, int stateHash, float speed, float delay);
void PlayBackwards(const Animators& animators, const std::string& stateName, float speed);
Routine PlayBackwards(Animators animators, int stateHash, float speed, float delay);

// For the scheduler. The callback, if any, comes after the state's whole duration, or at once if it has none.
Routine PlayAndOnComplete(Ref<Animator> animator, std::string stateName, int layer, float normalizedTime,
                          std::function<void()> onComplete);

// For the scheduler. Blocks the interface's input for a while.
Routine BlockInput(Contexts& contexts, float seconds, std::string reason);

[[nodiscard]] float CalcAnimDurationSec(const AnimatorStateInfo& state);

void PlaceAt_AndSetSpeed0(Ref<Animator> animator, AnimName state, float normalizedTime, int layer);

// Plays the clip once and leaves the animator disabled in its last pose; at speed 0, at once.
void PlayClip(Ref<Animator> animator, Ref<AnimationClip> clip, float speed);
// Leaves the animator alone if it has been given another clip since, or is gone.
void AfterPlayClip(Ref<Animator> animator, ClipPlayback playback, float seconds);

}  // namespace AnimatorExtensions
