#include "platform/core/Curve.h"

#include <algorithm>

namespace engine {

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    // A cubic, written as the straight line plus what each slope adds to it.
    const Key& from = *(next - 1);
    const float span = next->time - from.time;
    const float rise = next->value - from.value;
    const float t = (time - from.time) / span;
    const float leaving = from.slope ? *from.slope * span - rise : 0;
    const float arriving = next->slope ? *next->slope * span - rise : 0;
    return from.value + rise * t + t * (1 - t) * (leaving * (1 - t) - arriving * t);
}

}  // namespace engine
