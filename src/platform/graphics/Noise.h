// Repeatable irregularity for looks. It never draws on the game's random numbers, so art cannot change play.
#pragma once

#include <cstdint>

#include "platform/core/Math.h"

namespace engine {

namespace Noise {

// From 0 up to 1, and unrelated for different arguments.
inline float Hash(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    std::uint32_t bits = 0x9e3779b9;
    for (std::uint32_t word : {a, b, c, d}) {
        bits = (bits ^ word) * 0x85ebca6b;
        bits = (bits ^ (bits >> 15)) * 0xc2b2ae35;
        bits ^= bits >> 13;
    }
    return static_cast<float>(bits >> 8) / (1 << 24);
}

// From 0 to 1, with hills and valleys about one unit apart.
float Smooth(Vec3 point, int seed);

// An endless row of such numbers.
class Sequence {
public:
    explicit Sequence(std::uint32_t seed = 0) : _seed(seed) {}

    float Next() { return Hash(_count++, _seed, 0, 0); }
    // Between `range.x` and `range.y`.
    float In(Vec2 range) { return range.x + (range.y - range.x) * Next(); }
    // Each coordinate from -1 to 1.
    Vec3 InCube() { return Vec3{Next(), Next(), Next()} * 2.0f - 1.0f; }
    // A direction at most `degrees` away from +y.
    Vec3 InCone(float degrees);

private:
    std::uint32_t _seed;
    std::uint32_t _count = 0;
};

}  // namespace Noise

}  // namespace engine
