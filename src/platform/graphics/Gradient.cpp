/*
 * Samples a gradient by blending the two keys around a time; outside the keys the nearest one's
 * colour holds.
 */
#include "platform/graphics/Gradient.h"

#include <algorithm>

namespace engine {

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return {1, 1, 1, 1};
    // The first key strictly later than `time`, so the two times blended below always differ.
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (after == keys.begin()) return after->color;
    const Key& before = after[-1];
    if (after == keys.end()) return before.color;
    return Math::Lerp(before.color, after->color, Math::InverseLerp(before.time, after->time, time));
}

}  // namespace engine
