/*
 * Implements the conversions and comparisons as pure functions: arguments are values or read-only
 * spans, and results are new values.
 */
#include "base/util/ValueHelpers.h"

std::vector<Color> ColorExtensions::Color32ArrayToColor(std::span<const Color32> colors) {
    std::vector<Color> result;
    for (const Color32& color : colors) result.push_back(color.ToColor());
    return result;
}

std::vector<Color32> ColorExtensions::ColorArrayToColor32(std::span<const Color> colors) {
    const auto byte = [](float channel) {
        // Clamping first keeps the cast within a byte: 1.2 becomes 255, and 0.5 gives 127.5, which
        // is cut to 127.
        return static_cast<uint8_t>(Math::TruncateToInt(Math::Clamp01(channel) * 255));
    };
    std::vector<Color32> result;
    for (const Color& color : colors) result.push_back({byte(color.r), byte(color.g), byte(color.b), byte(color.a)});
    return result;
}

Vec3 Vector3Extensions::CopyTo(Vec3 from, Vec3 to, AxisFlags axes) {
    for (int axis = 0; axis < 3; ++axis) {
        // Bit 0 stands for x, bit 1 for y and bit 2 for z, so XZ, which is 5, copies components 0
        // and 2.
        if (static_cast<int>(axes) & (1 << axis)) to[axis] = from[axis];
    }
    return to;
}

double Vector3Extensions::DistanceSqr(Vec3 a, Vec3 b) {
    const double x = a.x - b.x, y = a.y - b.y, z = a.z - b.z;
    return x * x + y * y + z * z;
}

double Vector3Extensions::Distance(Vec3 a, Vec3 b) { return glm::distance(a, b); }

// Both bounds belong to the range, so 5 in 0 to 5 gives 0.
int SingleExtensions::IsInRange(float value, float min, float max) { return value < min ? -1 : value > max ? 1 : 0; }

int SingleExtensions::MinMaxAIsInRange(float minA, float maxA, float minB, float maxB) {
    const int side = IsInRange(minA, minB, maxB);
    // For B from 3 to 6, A from 1 to 2 gives -1 at both ends, hence -1. A from 1 to 8 gives -1 and
    // 1, which differ because A encloses B, hence 0.
    return side == IsInRange(maxA, minB, maxB) ? side : 0;
}

float SingleExtensions::Distance(float a, float b) { return std::abs(a - b); }
