/*
 * Finds the view from a fixed angle that fits whole models. Each Include widens the bounds by
 * every vertex the model draws, and Fit then solves for the camera's place from those bounds
 * alone.
 */
#include "platform/graphics/Framing.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics/Renderer.h"

namespace engine {

namespace {

constexpr float kSpread = 0.2f;  // a long lens, which hardly distorts
constexpr float kFill = 0.92f;

}  // namespace

void DrawModel(DrawList& list, SceneObject& model) {
    for (const Ref<Renderer>& renderer : model.FindAllInChildren<Renderer>()) {
        if (renderer->enabled()) renderer->Draw(list);
    }
}

// The longer side keeps the full spread: aspect 2 gives 0.2 by 0.1, aspect 0.5 gives 0.1 by 0.2.
Framing::Framing(Vec3 angle, float aspect)
    : _view{.rotation = Math::Euler(angle), .spread = Vec2{aspect, 1} * (kSpread / std::max(aspect, 1.0f))} {}

Framing& Framing::Include(SceneObject& model) {
    DrawList list;
    // Culling is off because this view has only an angle so far, not its final place.
    list.Begin(_view, DrawList::Culling::Off);
    DrawModel(list, model);
    list.Finish();

    const Vec2 slope = _view.spread * kFill;
    for (const DrawList::Batch& batch : list.batches()) {
        for (const DrawList::Instance& instance : list.instances().subspan(batch.first, batch.count)) {
            const Mat4 toView = glm::mat4_cast(glm::conjugate(_view.rotation)) * instance.placement;
            for (const Vertex& vertex : batch.geometry->vertices) {
                const Vec3 point{toView * Vec4(vertex.position, 1)};
                // Slides each point along the edge of sight to depth 0, so one low and one high
                // value per axis stand for all depths.
                _low = glm::min(_low, Vec2(point) + slope * point.z);
                _high = glm::max(_high, Vec2(point) - slope * point.z);
                _nearest = std::min(_nearest, point.z);
                _farthest = std::max(_farthest, point.z);
            }
        }
    }
    return *this;
}

View Framing::Fit(float zoom) const {
    // Holds only while no vertex has been included, since one vertex makes the two equal.
    if (_nearest > _farthest) return _view;
    // The camera stands where opposite sides meet, and never inside the model.
    const Vec2 depths = (_low - _high) / (2 * kFill * _view.spread);
    // The smallest z is farthest back, so both axes fit: at aspect 1, points at x -1 and 1 with
    // depth 0 need z = -2 / 0.368, about -5.4.
    const float z = std::min({depths.x, depths.y, _nearest - 0.1f * (_farthest - _nearest)});
    return {.position = _view.rotation * Vec3((_low + _high) * 0.5f, z),
            .rotation = _view.rotation,
            .spread = _view.spread / zoom,
            .nearClip = (_nearest - z) * 0.25f,
            .farClip = (_farthest - z) * 4};
}

}  // namespace engine
