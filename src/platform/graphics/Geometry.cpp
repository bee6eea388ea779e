/*
 * Derives a geometry's bounding ball and translucency from its vertices, so it has to run again
 * whenever they change.
 */
#include "platform/graphics/Geometry.h"

#include <algorithm>

namespace engine {

void Geometry::Measure() {
    radius = 0;
    translucent = false;
    // Without vertices `center` keeps its former value.
    if (vertices.empty()) return;

    Vec3 low = vertices.front().position;
    Vec3 high = low;
    for (const Vertex& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
        translucent |= vertex.color.a < 255;
    }
    center = (low + high) * 0.5f;
    for (const Vertex& vertex : vertices) radius = std::max(radius, glm::distance(vertex.position, center));
}

}  // namespace engine
