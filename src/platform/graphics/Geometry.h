// Triangles ready for drawing. A triangle's front is the side that cross(b - a, c - a) points to.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

struct Vertex {
    Vec3 position{0};
    // On a soft-edged surface x and y instead say how far toward the edge the vertex lies, from -1 to 1.
    Vec3 normal{0};
    float glow = 0;  // 1 shows the colour whatever the light
    Color32 color{255, 255, 255, 255};
};

// Always held by a shared pointer, so that the backend can tell when its copy may go.
struct Geometry : std::enable_shared_from_this<Geometry> {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    Vec3 center{0};  // with `radius`, a ball around every vertex
    float radius = 0;
    bool translucent = false;  // some vertex has an alpha below 1
    bool twoSided = false;
    bool changes = false;  // rewritten for every frame

    // Sets `center`, `radius` and `translucent` from the vertices.
    void Measure();
};

}  // namespace engine
