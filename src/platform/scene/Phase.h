// The steps of one frame, in order.
#pragma once

namespace engine {

enum class Phase {
    Input,  // After queued actions and pause notices; the interface takes presses here.
    Scenes,
    Start,
    FixedUpdate,  // Once for each fixed step that is due.
    Update,
    Routines,
    Tweens,
    Animation,
    Timelines,
    Particles,
    LateUpdate,
    Cameras,
    Layout,
    Audio,
    Draw,
    EndOfFrame,  // Before end-of-frame routines and destruction.
};

inline constexpr int kPhaseCount = static_cast<int>(Phase::EndOfFrame) + 1;

}  // namespace engine
