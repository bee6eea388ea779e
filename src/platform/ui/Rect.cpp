/*
 * Builds, combines and inverts the plane mappings that carry rectangles to the screen and test
 * points against them.
 */
#include "platform/ui/Rect.h"

namespace engine {

namespace ui {

Affine Affine::From(Vec2 offset, float degrees, Vec2 scale) {
    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, offset};
}

// Absolute axes add up to the farthest reach from the centre, whatever the turn or flip.
Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 center = Apply(rect.center());
    const Vec2 reach = (glm::abs(x) * rect.width() + glm::abs(y) * rect.height()) * 0.5f;
    return {center - reach, center + reach};
}

bool Affine::Covers(const Rect& rect, Vec2 point) const {
    const float area = determinant();
    if (area == 0) return false;
    const Vec2 d = point - origin;
    // Maps the point back by the inverse. The signed area keeps this right for flipped mappings.
    return rect.Contains(Vec2(d.x * y.y - d.y * y.x, d.y * x.x - d.x * x.y) / area);
}

// `inner` applies first, so a parent's mapping stands on the left.
Affine Affine::operator*(const Affine& inner) const {
    return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, Apply(inner.origin)};
}

}  // namespace ui

}  // namespace engine
