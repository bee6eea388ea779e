/*
 * Brings points into the view's own axes, with z ahead, to project them, place them in the
 * viewport or cull them.
 */
#include "platform/graphics/CameraView.h"

#include <algorithm>
#include <cmath>

namespace engine {

Mat4 View::RelativeProjection() const {
    Mat4 lens{0};
    lens[0][0] = 1 / spread.x;
    lens[1][1] = 1 / spread.y;
    lens[2][2] = (farClip + nearClip) / (farClip - nearClip);
    // Makes w the depth, so that after the divide nearClip lands on -1 and farClip on 1.
    lens[2][3] = 1;
    lens[3][2] = -2 * farClip * nearClip / (farClip - nearClip);
    return lens * glm::mat4_cast(glm::conjugate(rotation));
}

Vec3 View::ToViewport(Vec3 point) const {
    const Vec3 local = glm::conjugate(rotation) * (point - position);
    // The absolute value keeps points behind the camera on their own side, and the floor avoids a
    // division by zero.
    const float depth = std::max(std::abs(local.z), 1e-6f);
    return {Vec2(local) / (spread * depth) * 0.5f + 0.5f, local.z};
}

bool View::Sees(const Geometry& geometry, const Mat4& placement) const {
    const auto stretch = [&](int axis) { return glm::length(Vec3(placement[axis])); };
    const float radius = geometry.radius * std::max({stretch(0), stretch(1), stretch(2)});
    const Vec3 center{placement * Vec4(geometry.center, 1)};
    const Vec3 local = glm::conjugate(rotation) * (center - position);
    if (local.z + radius < nearClip || local.z - radius > farClip) return false;
    // How far the centre lies outside the slanted side planes: spread 1, x 3 and z 1 give 2 /
    // 1.414, so a radius of 1.5 still counts as seen.
    const Vec2 beyondSides = (glm::abs(Vec2(local)) - spread * local.z) / glm::sqrt(1.0f + spread * spread);
    return beyondSides.x <= radius && beyondSides.y <= radius;
}

}  // namespace engine
