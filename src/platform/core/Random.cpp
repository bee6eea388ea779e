#include "platform/core/Random.h"

#include <random>

#include "platform/core/PerRun.h"

namespace engine {

namespace {

// The standard fixes this engine's output but not that of its distributions, so the ranges are cut by hand.
struct Generator {
    std::mt19937_64 bits;
};

uint64_t Next() { return PerRun<Generator>().bits(); }

}  // namespace

void Random::Seed(uint64_t seed) { PerRun<Generator>().bits.seed(seed); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float Random::Range(float min, float max) { return Math::Lerp(min, max, Value()); }

float Random::Value() {
    constexpr uint64_t kSteps = (1 << 24) - 1;
    return static_cast<float>(Next() & kSteps) / static_cast<float>(kSteps);
}

}  // namespace engine
