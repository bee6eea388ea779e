// The primitives that models are made of, as closed surfaces of convex faces that point outward.
// All are centred on the origin, and the round ones stand along y.
#pragma once

#include <span>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

struct Solid {
    using Face = std::vector<int>;  // indices into `points`

    std::vector<Vec3> points;
    std::vector<Face> faces;

    // Points out of the face and is twice as long as the face's area.
    Vec3 AreaNormal(const Face& face) const;
    Vec3 Middle(const Face& face) const;
    void Triangulate();
    // Turns every face over if the surface is inside out.
    void FaceOutward();

    // `bevel` is cut off every edge.
    static Solid Box(Vec3 size, float bevel);
    // Made of 20 x detail x detail near-equal triangles.
    static Solid Sphere(float radius, int detail);
    static Solid Cylinder(float radius, float height, float bevel, int sides);
    static Solid Cone(float radius, float height, int sides);
    // `height` includes both round ends.
    static Solid Capsule(float radius, float height, int sides);
    static Solid Torus(float radius, float thickness, int sides);
    // Turns a line of (radius, y) points about y. Its ends are capped, unless it ends where it began.
    static Solid Lathe(std::span<const Vec2> profile, int sides);
    // Gives an (x, y) outline, which may be concave but must not cross itself, a depth along z.
    static Solid Extrusion(std::span<const Vec2> outline, float depth, float bevel);
    // A bent pipe through (x, y, z, radius) points: horns, tails, smiles.
    static Solid Tube(std::span<const Vec4> path, int sides);
};

}  // namespace engine
