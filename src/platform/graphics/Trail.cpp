/*
 * Records where an object has been and draws it as a ribbon that faces the camera. LateUpdate ages
 * the points, drops old ones and appends new ones, so the list runs from oldest to newest. Draw
 * rebuilds the geometry from that list plus the object's present position.
 */
#include "platform/graphics/Trail.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"
#include "platform/time/Clock.h"

namespace engine {

void Trail::OnDisable() {
    Renderer::OnDisable();
    Clear();
}

void Trail::LateUpdate() {
    const float elapsed = realTime ? Clock::unscaledDeltaTime() : Clock::deltaTime();
    for (Point& point : _points) point.age += elapsed;
    std::erase_if(_points, [this](const Point& point) { return point.age > seconds; });

    const Vec3 position = object().position();
    // An empty trail counts as having moved far enough, so its first point is laid at once.
    const float step = _points.empty() ? minStep : glm::distance(position, _points.back().position);
    // A jump starts a new trail rather than drawing a streak across the gap.
    if (step > maxStep) Clear();
    if (step >= minStep) _points.push_back({position, 0});
}

void Trail::Draw(DrawList& list) const {
    if (_points.empty()) return;
    // The ribbon always reaches its object, also between two points.
    const Point head{object().position(), 0};
    // A head on top of the last point would add a piece of no length.
    const bool addsHead = head.position != _points.back().position;
    const size_t count = _points.size() + addsHead;
    if (count < 2) return;
    const auto at = [&](size_t i) { return i < _points.size() ? _points[i] : head; };

    if (!_ribbon) _ribbon = std::make_shared<Geometry>();
    Geometry& ribbon = *_ribbon;
    ribbon.twoSided = ribbon.changes = true;
    ribbon.vertices.clear();
    ribbon.indices.clear();

    // The floor avoids dividing by zero while all points are new.
    const float oldest = std::max(_points.front().age, 1e-6f);
    for (std::uint32_t i = 0; i < count; ++i) {
        const Point point = at(i);
        const Vec3 along = at(std::min<size_t>(i + 1, count - 1)).position - at(i > 0 ? i - 1 : 0).position;
        const Vec3 across = glm::cross(along, point.position - list.view().position);
        const float t = point.age / oldest;
        // Where the path runs straight at the eye, `across` vanishes, and the floor gives no width
        // instead of an invalid number.
        const Vec3 side = across * (Math::Lerp(width, endWidth, t) / 2 / std::max(glm::length(across), 1e-6f));
        const Color32 paint = Color32::From(Math::Lerp(startColor, endColor, t));
        for (float sign : {-1.0f, 1.0f}) {
            // Positions are relative to the head, and the matrix passed to the list moves them
            // back.
            ribbon.vertices.push_back({point.position - head.position + side * sign, {sign, 0, 0}, 0, paint});
        }
        if (const std::uint32_t v = 2 * i; i > 0)
            ribbon.indices.insert(ribbon.indices.end(), {v - 2, v - 1, v, v, v - 1, v + 1});
    }
    ribbon.Measure();

    Look look = LookOf(0);
    look.lit = false;
    look.hardness = std::max(hardness, 1.0f);
    list.Add(ribbon, glm::translate(Mat4{1}, head.position), look);
}

}  // namespace engine
