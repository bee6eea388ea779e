/*
 * Blends hashed values at the corners of a unit grid into smooth noise, and turns a sequence's
 * numbers into directions.
 */
#include "platform/graphics/Noise.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Noise::Smooth(Vec3 point, int seed) {
    const Vec3 cell = glm::floor(point);
    const Vec3 t = glm::smoothstep(0.0f, 1.0f, point - cell);
    float sum = 0;
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of `corner` choose the sides: 5 is x = 1, y = 0, z = 1.
        const Vec3 side{corner & 1, corner >> 1 & 1, corner >> 2};
        const Vec3 weight = glm::mix(1.0f - t, t, side);
        const glm::ivec3 at{cell + side};
        sum += weight.x * weight.y * weight.z * Hash(at.x, at.y, at.z, seed);
    }
    // Blending crowds the values around one half; this spreads them over the whole range again.
    return std::clamp(0.5f + (sum - 0.5f) * 1.5f, 0.0f, 1.0f);
}

Vec3 Noise::Sequence::InCone(float degrees) {
    // Picking the height evenly, rather than the angle, spreads directions evenly over the cap
    // instead of crowding them around +y.
    const float y = In({std::cos(glm::radians(degrees)), 1});
    const float around = glm::radians(In({0, 360}));
    const float radius = std::sqrt(std::max(0.0f, 1 - y * y));
    return {radius * std::sin(around), y, radius * std::cos(around)};
}

}  // namespace engine
