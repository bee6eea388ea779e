// Easing curves: how a change is spread over its duration.
#pragma once

namespace engine {

enum class Ease {
    Unset,  // stands for the default, OutQuad
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
};

// The share of the change made after the share `progress` of the time: exactly 0 at or before 0 and
// exactly 1 at or after 1. In between, the back curves overshoot.
[[nodiscard]] float Eased(Ease ease, float progress);

}  // namespace engine
