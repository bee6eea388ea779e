/*
 * Builds closed polygon meshes from a few numbers. Box and Sphere place their points directly and
 * orient each face by itself, which works because they are convex around the origin. Cylinder,
 * Cone, Capsule and Torus only describe a profile for Lathe, which, like Tube and Extrusion, lines
 * up rings of points and joins neighbours with walls. Rings hold equally many indices, and walls
 * and caps wind consistently, so one check at the end can turn the whole surface.
 */
#include "platform/graphics/Solids.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numeric>

namespace engine {

namespace {

using Math::kPi;
using Face = Solid::Face;

// Positive when `b` turns anticlockwise from `a`. Summed around an outline, it gives twice the
// signed area.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// For a convex solid around the origin, where any face can tell its own outside.
void AddOutwardFace(Solid& solid, Face face) {
    // The middle of a face lies outward from the origin, so a normal that points against it means
    // the wrong winding.
    if (glm::dot(solid.AreaNormal(face), solid.Middle(face)) < 0) std::ranges::reverse(face);
    solid.faces.push_back(std::move(face));
}

// Adds a circle of points, or a single point where the radius is 0, and returns one index for each side.
Face AddRing(Solid& solid, Vec3 center, Vec3 right, Vec3 forward, float radius, int sides) {
    // Every entry starts as the index of the next new point. A ring of radius 0 stays that way,
    // with all sides naming one point, so callers can treat it like any other ring.
    Face ring(sides, static_cast<int>(solid.points.size()));
    if (radius <= 0) {
        solid.points.push_back(center);
        return ring;
    }
    for (int i = 0; i < sides; ++i) {
        // The half step makes a four-sided ring a square with sides along the axes.
        const float angle = 2 * kPi * (i + 0.5f) / sides;
        ring[i] += i;
        solid.points.push_back(center + (right * std::sin(angle) + forward * std::cos(angle)) * radius);
    }
    return ring;
}

void AddWalls(Solid& solid, const std::vector<Face>& rings) {
    for (size_t r = 1; r < rings.size(); ++r) {
        const Face& from = rings[r - 1];
        const Face& to = rings[r];
        for (size_t i = 0; i < from.size(); ++i) {
            const size_t next = (i + 1) % from.size();
            Face face{from[i], from[next], to[next], to[i]};
            // Where one ring is a single point, two neighbouring indices are equal and the quad
            // shrinks to a triangle. Between two such rings only two indices remain, and the face
            // is dropped.
            face.erase(std::unique(face.begin(), face.end()), face.end());
            if (face.size() >= 3) solid.faces.push_back(std::move(face));
        }
    }
}

void AddCaps(Solid& solid, const std::vector<Face>& rings) {
    // A ring that is a single point repeats its index and needs no cap.
    const auto isOpen = [](const Face& ring) { return ring[0] != ring[1]; };
    // The first cap is reversed because it looks the opposite way from the last. Each edge shared
    // with a wall then runs in opposite directions in the two faces, as FaceOutward needs.
    if (isOpen(rings.front())) solid.faces.emplace_back(rings.front().rbegin(), rings.front().rend());
    if (isOpen(rings.back())) solid.faces.push_back(rings.back());
}

// Cuts an anticlockwise outline into triangles by clipping one empty convex corner after another.
std::vector<std::array<int, 3>> ClipEars(const std::vector<Vec2>& outline) {
    // The corners not yet clipped, as indices into the outline, which itself never changes.
    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    const auto corner = [&](size_t i) {
        return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    const auto isEar = [&](const std::array<int, 3>& ear) {
        const Vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
        return Cross(b - a, c - b) > 0 && std::ranges::none_of(left, [&](int other) {
                   const Vec2 p = outline[other];
                   // Corners are compared by position, not index, so another corner at the same
                   // place as one of the ear's does not block it. One on the ear's border does.
                   return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                          Cross(a - c, p - c) >= 0;
               });
    };

    std::vector<std::array<int, 3>> triangles;
    while (left.size() >= 3) {
        // If no corner passes, the search stops at the last one and clips it anyway. Each round
        // thus removes a corner, the loop must end, and n corners give n - 2 triangles.
        size_t i = 0;
        while (i + 1 < left.size() && !isEar(corner(i))) ++i;
        triangles.push_back(corner(i));
        left.erase(left.begin() + i);
    }
    return triangles;
}

// Moves corner `i` of an anticlockwise outline so that both its edges shift inward by `distance`.
Vec2 Inset(const std::vector<Vec2>& outline, size_t i, float distance) {
    const size_t count = outline.size();
    const Vec2 in = glm::normalize(outline[i] - outline[(i + count - 1) % count]);
    const Vec2 out = glm::normalize(outline[(i + 1) % count] - outline[i]);
    // The sum of both edge directions, turned a quarter to the left, which is the inside of an
    // anticlockwise outline.
    const Vec2 inward{-(in.y + out.y), in.x + out.x};
    // Dividing by 1 plus the cosine of the turn moves both edges by the full distance. For edges
    // along +x and then +y, a distance of 0.1 moves the corner by (-0.1, 0.1). The floor of 0.2
    // keeps a very sharp corner from shooting far away.
    return outline[i] + inward * (distance / std::max(1 + glm::dot(in, out), 0.2f));
}

}  // namespace

Vec3 Solid::AreaNormal(const Face& face) const {
    Vec3 sum{0};
    const Vec3 first = points[face[0]];
    // A fan from the first corner; each cross product is as long as twice its triangle's area.
    for (size_t i = 2; i < face.size(); ++i) sum += glm::cross(points[face[i - 1]] - first, points[face[i]] - first);
    return sum;
}

Vec3 Solid::Middle(const Face& face) const {
    Vec3 sum{0};
    for (int index : face) sum += points[index];
    return sum / static_cast<float>(face.size());
}

void Solid::Triangulate() {
    std::vector<Face> triangles;
    for (const Face& face : faces) {
        // A fan too, so faces must be convex: a quad 0 1 2 3 becomes 0 1 2 and 0 2 3.
        for (size_t i = 2; i < face.size(); ++i) triangles.push_back({face[0], face[i - 1], face[i]});
    }
    faces = std::move(triangles);
}

void Solid::FaceOutward() {
    float volume = 0;
    // Each term is six times the signed volume of a pyramid from the first point to the face. On a
    // closed surface with consistent winding they add up to the whole volume, also for concave
    // shapes, and a negative sum means inside out.
    for (const Face& face : faces) volume += glm::dot(AreaNormal(face), points[face[0]] - points[0]);
    if (volume >= 0) return;
    for (Face& face : faces) std::ranges::reverse(face);
}

Solid Solid::Box(Vec3 size, float bevel) {
    const Vec3 half = size * 0.5f;
    // A bevel beyond half the shortest side would push points past the middle.
    bevel = std::clamp(bevel, 0.0f, std::min({half.x, half.y, half.z}));

    // A corner is three bits, one for each axis. It has one point on each of the three sides that meet in it.
    Solid solid;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 sign{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
        for (int axis = 0; axis < 3; ++axis) {
            Vec3 point = half - bevel;
            point[axis] = half[axis];
            solid.points.push_back(point * sign);
        }
    }
    // Points were added corner by corner, three each: corner 5, at +x, -y and +z, has points 15,
    // 16 and 17.
    const auto at = [](int corner, int axis) { return corner * 3 + axis; };
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        const int bit = 1 << axis, uBit = 1 << u, vBit = 1 << v;
        // The two sides across this axis, each through the four corners that share its bit.
        for (int c : {0, bit}) {
            AddOutwardFace(solid, {at(c, axis), at(c | uBit, axis), at(c | uBit | vBit, axis), at(c | vBit, axis)});
        }
        // Without a bevel the three points of a corner coincide, and strips and corner triangles
        // would have no area.
        if (bevel == 0) continue;
        // The four edges that run along this axis, each a strip between a `u` side and a `v` side.
        for (int c : {0, uBit, vBit, uBit | vBit}) {
            AddOutwardFace(solid, {at(c, u), at(c | bit, u), at(c | bit, v), at(c, v)});
        }
    }
    for (int c = 0; c < 8 && bevel > 0; ++c) AddOutwardFace(solid, {at(c, 0), at(c, 1), at(c, 2)});
    return solid;
}

Solid Solid::Sphere(float radius, int detail) {
    // An icosahedron: two poles and a zigzag belt of ten corners.
    std::array<Vec3, 12> corners;
    // Even corners lie at y 0.5 and odd ones at -0.5, 36 degrees apart. With the poles at the
    // square root of 1.25, all twelve are equally far from the origin.
    for (int i = 0; i < 10; ++i) corners[i] = {std::sin(i * kPi / 5), i % 2 ? -0.5f : 0.5f, std::cos(i * kPi / 5)};
    corners[10] = {0, std::sqrt(1.25f), 0};
    corners[11] = -corners[10];

    Solid solid;
    std::map<std::array<int, 12>, int> pointByWeights;  // lets neighbouring sides share the points on their edge
    const auto subdivide = [&](int a, int b, int c) {
        const auto at = [&](int i, int j) {
            std::array<int, 12> weights{};
            // A point is named by its whole-number share of each corner, which add up to `detail`.
            // At detail 2 the middle of edge 0-1 has shares 1 and 1 from both neighbouring sides,
            // so it is found again without comparing rounded positions.
            weights[a] = detail - i - j, weights[b] = i, weights[c] = j;
            const auto [entry, isNew] = pointByWeights.emplace(weights, solid.points.size());
            if (isNew) {
                const Vec3 sum = corners[a] * float(weights[a]) + corners[b] * float(i) + corners[c] * float(j);
                solid.points.push_back(glm::normalize(sum) * radius);
            }
            return entry->second;
        };
        for (int i = 0; i < detail; ++i) {
            for (int j = 0; i + j < detail; ++j) {
                AddOutwardFace(solid, {at(i, j), at(i + 1, j), at(i, j + 1)});
                // The upside-down triangle between two upright ones; the last of each row has
                // none. A side thus gets detail x detail triangles.
                if (i + j + 1 < detail) AddOutwardFace(solid, {at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)});
            }
        }
    };
    for (int i = 0; i < 10; ++i) {
        // Three belt corners in a row make one of ten belt sides. Every second corner is at the
        // same height and joins the pole on its side: 10 for even, 11 for odd.
        subdivide(i, (i + 1) % 10, (i + 2) % 10);
        subdivide(i, (i + 2) % 10, 10 + i % 2);
    }
    return solid;
}

Solid Solid::Cylinder(float radius, float height, float bevel, int sides) {
    const float top = height / 2;
    if (bevel <= 0) return Lathe(std::array{Vec2{radius, -top}, Vec2{radius, top}}, sides);
    // With a bevel as large as the radius, `inner` is 0 and each end runs to a point.
    bevel = std::min({bevel, radius, top});
    const float inner = radius - bevel;
    return Lathe(std::array{Vec2{inner, -top}, Vec2{radius, bevel - top}, Vec2{radius, top - bevel}, Vec2{inner, top}},
                 sides);
}

Solid Solid::Cone(float radius, float height, int sides) {
    return Lathe(std::array{Vec2{radius, -height / 2}, Vec2{0, height / 2}}, sides);
}

Solid Solid::Capsule(float radius, float height, int sides) {
    const int steps = std::max(2, sides / 4);
    // Half the straight part. When the height is no more than two radii it is 0, and the result is
    // a full sphere of that radius.
    const float shaft = std::max(0.0f, height / 2 - radius);
    std::vector<Vec2> profile;
    for (int i = 0; i <= steps; ++i) {
        const float angle = kPi / 2 * i / steps;
        profile.emplace_back(radius * std::sin(angle), -shaft - radius * std::cos(angle));
    }
    // Mirrors the lower half upward. With a shaft the widest ring appears at both its ends;
    // without one it would fall on itself, so the mirror starts one step further.
    for (int i = shaft > 0 ? steps : steps - 1; i >= 0; --i) profile.push_back(profile[i] * Vec2{1, -1});
    return Lathe(profile, sides);
}

Solid Solid::Torus(float radius, float thickness, int sides) {
    const int steps = std::clamp(sides / 2, 4, 8);
    std::vector<Vec2> profile;
    for (int i = 0; i <= steps; ++i) {
        // The remainder makes the last point exactly equal to the first, which Lathe tests for;
        // the sine of a full turn would come out slightly off.
        const float angle = 2 * kPi * (i % steps) / steps;
        profile.push_back(Vec2{radius, 0} + Vec2{std::cos(angle), std::sin(angle)} * (thickness / 2));
    }
    return Lathe(profile, sides);
}

Solid Solid::Lathe(std::span<const Vec2> profile, int sides) {
    Solid solid;
    const bool isLoop = profile.front() == profile.back();
    std::vector<Face> rings;
    // Leaves out the repeated last point of a loop. The first ring is listed again below instead,
    // so the walls close on the same points.
    for (Vec2 point : profile.first(profile.size() - isLoop)) {
        rings.push_back(AddRing(solid, {0, point.y, 0}, {1, 0, 0}, {0, 0, 1}, point.x, sides));
    }
    if (isLoop) {
        rings.push_back(rings.front());
    } else {
        AddCaps(solid, rings);
    }
    AddWalls(solid, rings);
    // The profile may run up or down, so the winding is known only now.
    solid.FaceOutward();
    return solid;
}

Solid Solid::Extrusion(std::span<const Vec2> outline, float depth, float bevel) {
    std::vector<Vec2> corners(outline.begin(), outline.end());
    // Repeated points would make edges of no length, which Inset cannot normalize.
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
    if (corners.size() > 1 && corners.front() == corners.back()) corners.pop_back();
    float area = 0;
    for (size_t i = 0; i < corners.size(); ++i) area += Cross(corners[i], corners[(i + 1) % corners.size()]);
    if (area == 0) return {};
    // Inset and ClipEars both expect an anticlockwise outline. With that settled, walls and ends
    // face outward without a final check.
    if (area < 0) std::ranges::reverse(corners);

    Solid solid;
    std::vector<Face> rings;
    const auto addRing = [&](float z, float inset) {
        Face& ring = rings.emplace_back();
        for (size_t i = 0; i < corners.size(); ++i) {
            ring.push_back(static_cast<int>(solid.points.size()));
            solid.points.emplace_back(Inset(corners, i, inset), z);
        }
    };
    const float back = depth / 2;
    // Limits only the bevel's depth: a depth of 1 and bevel of 0.1 put rings at z -0.5, -0.4, 0.4
    // and 0.5, while on a thin plate the two middle rings meet at z 0.
    const float slope = std::min(bevel, back);
    addRing(-back, bevel);
    if (bevel > 0) {
        addRing(slope - back, 0);
        addRing(back - slope, 0);
    }
    addRing(back, bevel);

    AddWalls(solid, rings);
    // The outline may be concave, so its ends are cut into triangles at once. Rings keep the order
    // of the corners, so the outline's indices fit both ends.
    for (const auto& [a, b, c] : ClipEars(corners)) {
        solid.faces.push_back({rings.front()[c], rings.front()[b], rings.front()[a]});
        solid.faces.push_back({rings.back()[a], rings.back()[b], rings.back()[c]});
    }
    return solid;
}

Solid Solid::Tube(std::span<const Vec4> path, int sides) {
    Solid solid;
    std::vector<Face> rings;
    Vec3 right{0};
    for (size_t i = 0; i < path.size(); ++i) {
        // The direction runs from the previous point to the next, or from the point itself at an
        // end. These two must differ, so a path needs at least two points.
        const Vec3 along = glm::normalize(Vec3(path[std::min(i + 1, path.size() - 1)] - path[i > 0 ? i - 1 : 0]));
        // Each ring takes its bearing from the one before, so that the pipe does not twist.
        if (i == 0) right = std::abs(along.z) < 0.9f ? Vec3{0, 0, 1} : Vec3{1, 0, 0};
        // Removes the part of the old bearing that runs along the path. The first bearing avoids
        // an axis nearly parallel to the path, which would leave almost nothing here.
        right = glm::normalize(right - along * glm::dot(right, along));
        rings.push_back(AddRing(solid, Vec3(path[i]), right, glm::cross(right, along), path[i].w, sides));
    }
    AddWalls(solid, rings);
    AddCaps(solid, rings);
    solid.FaceOutward();
    return solid;
}

}  // namespace engine
