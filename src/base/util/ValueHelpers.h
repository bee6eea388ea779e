// Small operations on colours, vectors, numbers and containers. Random draws come from the engine's generator.
#pragma once

#include <algorithm>
#include <iterator>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "schema/UsingEngine.h"

// A set of axes.
enum class AxisFlags { None = 0, X = 1, Y = 2, XY = 3, Z = 4, XZ = 5, YZ = 6, XYZ = 7 };

namespace ColorExtensions {
[[nodiscard]] std::vector<Color> Color32ArrayToColor(std::span<const Color32> colors);
// Channels are clamped and then truncated, not rounded.
[[nodiscard]] std::vector<Color32> ColorArrayToColor32(std::span<const Color> colors);
}  // namespace ColorExtensions

namespace Vector3Extensions {
// `to`, with the components on those axes taken from `from`.
[[nodiscard]] Vec3 CopyTo(Vec3 from, Vec3 to, AxisFlags axes);
[[nodiscard]] double DistanceSqr(Vec3 a, Vec3 b);
[[nodiscard]] double Distance(Vec3 a, Vec3 b);
}  // namespace Vector3Extensions

namespace Utils {
// With the components on those axes set to 0.
[[nodiscard]] inline Vec3 IgnoreAxis(Vec3 value, AxisFlags ignoreAxis) {
    return Vector3Extensions::CopyTo(Vec3(0), value, ignoreAxis);
}
}  // namespace Utils

namespace SingleExtensions {
// -1 below the range, 1 above it, 0 within.
[[nodiscard]] int IsInRange(float value, float min, float max);
// -1 when range A lies wholly below range B, 1 when wholly above, 0 when they meet.
[[nodiscard]] int MinMaxAIsInRange(float minA, float maxA, float minB, float maxB);
[[nodiscard]] float Distance(float a, float b);
}  // namespace SingleExtensions

namespace ListExtensions {

// Nothing for an empty list.
template <class T>
[[nodiscard]] std::optional<T> GetRandom(const std::vector<T>& list) {
    if (list.empty()) return std::nullopt;
    return list[Random::Range(0, static_cast<int>(list.size()))];
}

template <class T>
void Shuffle(std::vector<T>& list) {
    for (int count = static_cast<int>(list.size()); count > 1; --count) {
        std::swap(list[Random::Range(0, count)], list[count - 1]);
    }
}

}  // namespace ListExtensions

namespace SetExtensions {

template <class Set, class Range>
void AddRange(Set& set, const Range& values) {
    set.insert(std::begin(values), std::end(values));
}

}  // namespace SetExtensions
