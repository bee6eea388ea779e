// A model's shape: placed, coloured primitives merged into one, so that a model is few objects and few draws.
// The triangles are built when first asked for, which a run without a picture never does.
#pragma once

#include <memory>
#include <vector>

#include "platform/content/Asset.h"
#include "platform/core/Fields.h"
#include "platform/graphics/Geometry.h"

namespace engine {

enum class Shape { Group, Box, Sphere, Cylinder, Cone, Capsule, Torus, Lathe, Extrusion, Tube };

// How each face picks one of its part's colours.
enum class Paint { Height, Patches, Random };

struct MeshPart {
    // Which measures a shape reads is told in Solids.h.
    Shape shape = Shape::Group;
    Vec3 size{1};
    float radius = 0.5f;
    float height = 1;
    float thickness = 0.2f;  // of a torus's ring; the depth of an extrusion
    float bevel = 0;
    int sides = 10;
    int detail = 2;
    std::vector<Vec2> points;  // a lathe's profile or an extrusion's outline
    std::vector<Vec4> path;

    Vec2 taper{1};         // width and depth of the top, relative to the bottom
    float noise = 0;       // how far points move in and out, as a share of their distance from the centre
    float noiseScale = 2;  // about as many bumps or patches as lie along the radius
    int seed = 0;
    bool smooth = false;  // shade gentle edges as if they were round

    std::vector<Color> colors;  // white when empty
    Paint paint = Paint::Height;
    float speckle = 0;  // how much the faces differ in brightness
    float glow = 0;     // 1 ignores the light
    int slot = 0;       // which of the renderer's materials draws it

    Vec3 position{0};
    Vec3 rotation{0};
    Vec3 scale{1};
    bool mirror = false;          // also add the part's reflection across x = 0
    std::vector<MeshPart> parts;  // placed inside this one

    FIELDS(shape, size, radius, height, thickness, bevel, sides, detail, points, path, taper, noise, noiseScale, seed,
           smooth, colors, paint, speckle, glow, slot, position, rotation, scale, mirror, parts)
};

class Mesh : public Asset {
public:
    std::vector<MeshPart> parts;
    FIELDS(parts)

    // Refuses a part that could not be built.
    void OnLoaded() override;

    // One geometry for each material slot.
    const std::vector<std::shared_ptr<Geometry>>& sections() const;
    // Whether `sections` has been asked for, and so costs nothing more.
    bool isBuilt() const { return !_sections.empty(); }

private:
    mutable std::vector<std::shared_ptr<Geometry>> _sections;
};

}  // namespace engine
