// Turns a recipe into samples. The same recipe always gives the same sound.
#pragma once

#include <array>
#include <vector>

#include "sounds/Recipe.h"

inline constexpr int kSampleRate = 44100;
// No sample is higher, which leaves room for music and effects together. Full scale is 1.
inline constexpr float kPeakCeiling = 0.6f;

using Samples = std::vector<float>;
using Stereo = std::array<Samples, 2>;

// Throws when the result is silence.
[[nodiscard]] Stereo Synthesise(const Recipe& recipe);
