// Plane geometry of the interface. The y axis points up.
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/core/Math.h"

namespace engine {

namespace ui {

struct Rect {
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    Vec2 size() const { return max - min; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }

    // The point at these fractions of the width and the height.
    Vec2 At(Vec2 fraction) const { return min + size() * fraction; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    Rect Grown(float margin) const { return {min - margin, max + margin}; }
    Rect Moved(Vec2 offset) const { return {min + offset, max + offset}; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

    bool operator==(const Rect&) const = default;
};

// A mapping of the plane, given by where it sends the two axes and the origin.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0, 0};

    // Scales, turns counter-clockwise, then moves.
    static Affine From(Vec2 offset, float degrees, Vec2 scale);

    Vec2 Apply(Vec2 point) const { return origin + x * point.x + y * point.y; }
    // The upright rectangle around the mapped one.
    Rect Bounds(const Rect& rect) const;
    // Whether `point` lies in the mapped rectangle; never for a mapping that flattens it.
    bool Covers(const Rect& rect, Vec2 point) const;
    float determinant() const { return x.x * y.y - x.y * y.x; }
    // By how much lengths grow, on average.
    float scale() const { return std::sqrt(std::abs(determinant())); }

    Affine operator*(const Affine& inner) const;
};

}  // namespace ui

}  // namespace engine
