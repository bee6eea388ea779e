/*
 * Implements colour conversion, interpolation, tolerant comparison and the building of rotations
 * and matrices on top of glm. Angles enter and leave in degrees and are turned into radians for
 * glm. Vectors too short to have a direction become zero in Normalized, and LookRotation relies on
 * that to detect unusable axes.
 */
#include "platform/core/Math.h"

namespace engine {

Color32 Color32::From(const Color& color) {
    const auto byte = [](float channel) {
        // Clamped before scaling, since 1.5 would otherwise give about 382, which does not fit a
        // byte.
        return static_cast<uint8_t>(Math::RoundToInt(Math::Clamp01(channel) * 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

namespace Math {

namespace {
constexpr float kTinyLength = 1e-5f;
}

Color Lerp(const Color& a, const Color& b, float t) {
    return Color::From(a.ToVec4() + (b.ToVec4() - a.ToVec4()) * Clamp01(t));
}

Quat Slerp(const Quat& a, const Quat& b, float t) { return glm::normalize(glm::slerp(a, b, Clamp01(t))); }

float MoveTowards(float from, float to, float maxStep) {
    if (std::abs(to - from) <= maxStep) return to;
    return to > from ? from + maxStep : from - maxStep;
}

Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep) {
    const float distance = glm::distance(from, to);
    // The test for zero matters when maxStep is negative: equal points would otherwise divide by
    // zero.
    if (distance == 0 || distance <= maxStep) return to;
    return from + (to - from) / distance * maxStep;
}

// Rounding down makes negative values wrap upwards: -1 with length 360 gives -1 + 360 = 359. The
// clamp catches rounding errors at the ends.
float Repeat(float value, float length) { return Clamp(value - std::floor(value / length) * length, 0.f, length); }

int TruncateToInt(double value) {
    // NaN would pass through the clamp, and casting it or an out-of-range value to int is
    // undefined.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, INT32_MIN, INT32_MAX));
}

// The tolerance scales with the larger value, so near zero it all but vanishes: 0 and 1e-9 are not
// approximately equal.
bool Approximately(float a, float b) { return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b)); }

bool Approximately(const Vec3& a, const Vec3& b) { return glm::distance(a, b) < kTinyLength; }

bool Approximately(const Color& a, const Color& b) { return glm::distance(a.ToVec4(), b.ToVec4()) < kTinyLength; }

// A quaternion and its negative are the same rotation, hence the absolute value.
bool Approximately(const Quat& a, const Quat& b) { return std::abs(glm::dot(a, b)) > 1 - 1e-6f; }

Vec3 Normalized(const Vec3& v) {
    const float length = glm::length(v);
    return length > kTinyLength ? v / length : Vec3(0);
}

// The axes are of unit length already, which spares the normalising that AngleAxis does; the result is the same.
Quat Euler(const Vec3& degrees) {
    // The rightmost factor acts first: roll about forward, then pitch about right, then yaw about
    // up.
    return glm::angleAxis(degrees.y * kDegToRad, kUp) * glm::angleAxis(degrees.x * kDegToRad, kRight) *
           glm::angleAxis(degrees.z * kDegToRad, kForward);
}

Vec3 EulerAngles(const Quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // m[2] is the turned forward axis, and its horizontal length is the cosine of the pitch. Being
    // never negative, it keeps the pitch within 90 degrees of level.
    const float cosPitch = std::hypot(m[2][0], m[2][2]);
    Vec3 angles(std::atan2(-m[2][1], cosPitch), 0, 0);
    if (cosPitch > 1e-4f) {
        angles.y = std::atan2(m[2][0], m[2][2]);
        angles.z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down, yaw and roll are one turn.
        angles.y = std::atan2(-m[0][2], m[0][0]);
    }
    for (int i = 0; i < 3; ++i) {
        const float degrees = angles[i] * kRadToDeg;
        // Brings angles into 0 to 360, so -90 becomes 270. A tiny negative left by rounding
        // becomes 0, not nearly 360.
        angles[i] = degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.f);
    }
    return angles;
}

Quat AngleAxis(float degrees, const Vec3& axis) { return glm::angleAxis(degrees * kDegToRad, Normalized(axis)); }

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return Quat();
    Vec3 x = Normalized(glm::cross(up, z));
    // When up is parallel to forward or zero, another sideways axis is needed: kRight with its
    // part along z removed, or, where z lies close to kRight, one derived from kUp.
    if (x == Vec3(0)) x = std::abs(z.x) < 0.9f ? Normalized(kRight - z * z.x) : Normalized(glm::cross(kUp, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    // Scaling the columns of the rotation makes scale act first, then rotation, then the move to
    // position.
    Mat4 m = glm::mat4_cast(rotation);
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = Vec4(position, 1);
    return m;
}

}  // namespace Math

}  // namespace engine
