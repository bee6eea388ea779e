// Vectors, rotations, colours and the scalar rules that the formulas rely on. Space is left-handed with y up and z
// forward. Angles are degrees; Euler angles turn about z, then x, then y.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

// Built with GLM_FORCE_CTOR_INIT: vectors start as zero, rotations and matrices as the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// Channels from 0 to 1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    [[nodiscard]] Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    [[nodiscard]] Vec4 ToVec4() const { return {r, g, b, a}; }
    [[nodiscard]] static Color From(const Vec4& v) { return {v.x, v.y, v.z, v.w}; }
    friend Color operator*(const Color& x, const Color& y) { return From(x.ToVec4() * y.ToVec4()); }
    friend bool operator==(const Color&, const Color&) = default;
};

// Channels from 0 to 255.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    [[nodiscard]] Color ToColor() const { return Color::From(Vec4(r, g, b, a) / 255.f); }
    [[nodiscard]] static Color32 From(const Color& color);
    friend bool operator==(const Color32&, const Color32&) = default;
};

namespace Math {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline const Vec3 kRight{1, 0, 0}, kUp{0, 1, 0}, kDown{0, -1, 0}, kForward{0, 0, 1};
inline constexpr Color kWhite{1, 1, 1, 1}, kBlack{0, 0, 0, 1}, kClear{0, 0, 0, 0};

// Unlike std::clamp, defined for crossed bounds too.
template <class T>
[[nodiscard]] constexpr T Clamp(T value, T min, T max) {
    return value < min ? min : value > max ? max : value;
}
[[nodiscard]] constexpr float Clamp01(float value) { return Clamp(value, 0.f, 1.f); }

// Blends clamp t to 0..1.
[[nodiscard]] constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
[[nodiscard]] inline Vec2 Lerp(const Vec2& a, const Vec2& b, float t) { return a + (b - a) * Clamp01(t); }
[[nodiscard]] inline Vec3 Lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * Clamp01(t); }
[[nodiscard]] Color Lerp(const Color& a, const Color& b, float t);
[[nodiscard]] Quat Slerp(const Quat& a, const Quat& b, float t);
// Where the value lies between a and b, from 0 to 1; 0 when they are equal.
[[nodiscard]] constexpr float InverseLerp(float a, float b, float value) {
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}

[[nodiscard]] float MoveTowards(float from, float to, float maxStep);
[[nodiscard]] Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep);
// The value wrapped into 0..length.
[[nodiscard]] float Repeat(float value, float length);

// Conversions saturate, and give 0 for NaN. Halves round to the even neighbour.
[[nodiscard]] int TruncateToInt(double value);
[[nodiscard]] inline int RoundToInt(float value) { return TruncateToInt(std::nearbyint(value)); }
[[nodiscard]] inline int FloorToInt(float value) { return TruncateToInt(std::floor(value)); }
[[nodiscard]] inline int CeilToInt(float value) { return TruncateToInt(std::ceil(value)); }
// The largest int that a float holds, 2^31 - 128: a count kept in a float saturates here, so that it never reads back
// as 2^31, which no int holds.
inline constexpr int kMaxIntInFloat = 2147483520;
[[nodiscard]] inline int RoundToFloatInt(float value) { return std::min(RoundToInt(value), kMaxIntInFloat); }

[[nodiscard]] constexpr int Saturate(int64_t value) {
    return static_cast<int>(Clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}
[[nodiscard]] constexpr int SaturatingAdd(int a, int b) { return Saturate(int64_t{a} + b); }
[[nodiscard]] constexpr int SaturatingMultiply(int a, int b) { return Saturate(int64_t{a} * b); }

// Equal but for rounding: what loops that close in on a target end on.
[[nodiscard]] bool Approximately(float a, float b);
[[nodiscard]] bool Approximately(const Vec3& a, const Vec3& b);
[[nodiscard]] bool Approximately(const Color& a, const Color& b);
[[nodiscard]] bool Approximately(const Quat& a, const Quat& b);

// Of length 1; a vector too short to have a direction gives zero.
[[nodiscard]] Vec3 Normalized(const Vec3& v);

[[nodiscard]] Quat Euler(const Vec3& degrees);
// Each angle in 0..360.
[[nodiscard]] Vec3 EulerAngles(const Quat& rotation);
[[nodiscard]] Quat AngleAxis(float degrees, const Vec3& axis);
// The rotation that turns +z to `forward`; the identity for a zero vector.
[[nodiscard]] Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
// Scales, then rotates, then moves.
[[nodiscard]] Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale);

}  // namespace Math

}  // namespace engine
