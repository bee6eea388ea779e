// What one picture shows: culled, sorted and gathered into batches that the backend draws with one call each.
// It keeps its buffers from frame to frame.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/graphics/CameraView.h"
#include "platform/graphics/Geometry.h"

namespace engine {

// Everything about a surface but its shape and place.
struct Look {
    Color color{1, 1, 1, 1};
    Color rim{0, 0, 0, 0};
    Color emission{0, 0, 0, 0};
    bool lit = true;
    bool additive = false;
    float fog = 1;
    float hardness = 0;  // above 0 the surface fades toward its edge: 1 is a glow, 8 a disc
    // Transparent surfaces that name the same point stay together, in the order they were added.
    std::optional<Vec3> sortPoint;
};

class DrawList {
public:
    // Laid out as the shader reads it. All colours travel here, so that materials do not split batches.
    struct Instance {
        Mat4 placement;  // relative to the view's position
        Color color;
        Color rim;
        Color emission;
        float lit;
        float fog;
        float covering;
        float hardness;
    };

    struct Batch {
        const Geometry* geometry;
        bool transparent;
        bool mirrored;
        int first;  // index into `instances()`
        int count;
    };

    enum class Culling { On, Off };

    void Begin(const View& view, Culling culling = Culling::On);
    // `geometry` must last until the list has been drawn.
    void Add(const Geometry& geometry, const Mat4& placement, const Look& look);
    // Orders the batches: the opaque ones first, then the transparent ones from far to near.
    void Finish();

    const View& view() const { return _view; }
    std::span<const Batch> batches() const { return _batches; }
    std::span<const Instance> instances() const { return _sorted; }
    int CountTriangles() const;

private:
    struct Item {
        Batch batch;  // of one instance, in `_added`
        float distance;
    };

    View _view;
    Culling _culling = Culling::On;
    std::vector<Item> _items;
    std::vector<Instance> _added;
    std::vector<Instance> _sorted;
    std::vector<Batch> _batches;
};

}  // namespace engine
