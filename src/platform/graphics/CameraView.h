// A place to look from and a lens: all that drawing needs to know of a camera.
#pragma once

#include "platform/graphics/Geometry.h"

namespace engine {

struct View {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec2 spread{1};  // half the width and half the height of what is seen one unit ahead
    float nearClip = 1;
    float farClip = 6000;

    // Takes offsets from `position` to clip space. Leaving the position out keeps the picture steady far from the
    // origin, where floats are coarse.
    Mat4 RelativeProjection() const;
    // x and y run from 0 at the bottom left to 1 at the top right; z is the distance ahead, negative behind.
    Vec3 ToViewport(Vec3 point) const;
    // Whether any of the geometry may be in sight, judged by the ball around it.
    bool Sees(const Geometry& geometry, const Mat4& placement) const;
};

}  // namespace engine
