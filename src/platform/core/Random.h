// The run's one random generator. The same seed gives the same numbers on every machine.
#pragma once

#include <cstdint>

#include "platform/core/Math.h"

namespace engine {

namespace Random {

void Seed(uint64_t seed);
// From min up to but not including max; min when the range is empty.
[[nodiscard]] int Range(int min, int max);
// From min to max, both included.
[[nodiscard]] float Range(float min, float max);
// From 0 to 1, both included.
[[nodiscard]] float Value();

}  // namespace Random

}  // namespace engine
