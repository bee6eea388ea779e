/*
 * Turns the surfaces added for one view into sorted instances and the batches that index them.
 * Begin empties the buffers, Add culls and records, and Finish, run once after the last Add, fills
 * what the accessors return.
 */
#include "platform/graphics/DrawList.h"

#include <algorithm>
#include <tuple>

namespace engine {

void DrawList::Begin(const View& view, Culling culling) {
    _view = view;
    _culling = culling;
    _items.clear();
    _added.clear();
    _sorted.clear();
    _batches.clear();
}

void DrawList::Add(const Geometry& geometry, const Mat4& placement, const Look& look) {
    const float volume = glm::determinant(glm::mat3(placement));
    if (geometry.indices.empty() || volume == 0 || look.color.a <= 0) return;
    if (_culling == Culling::On && !_view.Sees(geometry, placement)) return;

    const Vec3 center{placement * Vec4(geometry.center, 1)};
    const bool transparent = look.color.a < 1 || look.additive || look.hardness > 0 || geometry.translucent;
    // A negative determinant means the placement flips the winding; two-sided geometry ignores
    // that and so can share a batch.
    const bool mirrored = !geometry.twoSided && volume < 0;
    const float distance = transparent ? glm::distance(look.sortPoint.value_or(center), _view.position) : 0;
    // Until Finish, `first` is the instance's index in `_added`; opaque items get distance 0, so
    // that depth does not part equal geometry.
    _items.push_back({{&geometry, transparent, mirrored, static_cast<int>(_added.size()), 1}, distance});

    Mat4 relative = placement;
    // Only the translation column changes, and its w stays as it was.
    relative[3] -= Vec4(_view.position, 0);
    _added.push_back({relative, look.color, look.rim, look.emission, look.lit ? 1.0f : 0.0f, look.fog,
                      look.additive ? 0.0f : 1.0f, look.hardness});
}

void DrawList::Finish() {
    std::ranges::sort(_items, {}, [](const Item& item) {
        const Batch& batch = item.batch;
        // Opaque instances may go in any order, so those that can share a batch are brought together.
        const Geometry* geometry = batch.transparent ? nullptr : batch.geometry;
        // Negated distance puts far before near; `first` breaks ties by order of adding, which the
        // sort alone would not keep.
        return std::tuple(batch.transparent, -item.distance, geometry, geometry && batch.mirrored, batch.first);
    });

    const auto state = [](const Batch& batch) { return std::tuple(batch.geometry, batch.transparent, batch.mirrored); };
    for (const Item& item : _items) {
        // Only neighbours merge: transparent geometries A, B, A stay three batches, as their order
        // matters.
        if (!_batches.empty() && state(_batches.back()) == state(item.batch)) {
            ++_batches.back().count;
        } else {
            _batches.push_back(item.batch);
            _batches.back().first = static_cast<int>(_sorted.size());
        }
        _sorted.push_back(_added[item.batch.first]);
    }
}

int DrawList::CountTriangles() const {
    int count = 0;
    for (const Batch& batch : _batches) count += static_cast<int>(batch.geometry->indices.size() / 3) * batch.count;
    return count;
}

}  // namespace engine
