/*
 * Builds a mesh's triangles from its tree of parts. Each part becomes a solid that is deformed and
 * painted once in its own space, then placed in the geometry of its slot, twice if it is mirrored,
 * with its children following each placement. Loading checks the whole tree first, so the building
 * code relies on valid slots and point counts. The result is cached on first request, and later
 * changes to `parts` do not reach it.
 */
#include "platform/graphics/Mesh.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Error.h"
#include "platform/graphics/Noise.h"
#include "platform/graphics/Solids.h"

namespace engine {

namespace {

using Sections = std::vector<std::shared_ptr<Geometry>>;

constexpr int kMaxSlot = 15;
// The cosine of about 53 degrees between two face normals.
constexpr float kCreaseCosine = 0.6f;  // a smooth part keeps edges that bend more sharply than this

void Check(const MeshPart& part) {
    if (part.sides < 3 || part.detail < 1) throw Error("a part needs at least 3 sides and a detail of 1");
    if (part.slot < 0 || part.slot > kMaxSlot) throw Error("a part's slot lies between 0 and 15");
    if (part.shape == Shape::Lathe && part.points.size() < 2) throw Error("a lathe needs at least 2 points");
    if (part.shape == Shape::Extrusion && part.points.size() < 3) throw Error("an extrusion needs at least 3 points");
    if (part.shape == Shape::Tube && part.path.size() < 2) throw Error("a tube needs at least 2 points");
    std::ranges::for_each(part.parts, Check);
}

// A group yields an empty solid: it adds no faces but still places its children.
Solid MakeSolid(const MeshPart& part) {
    switch (part.shape) {
        case Shape::Group: break;
        case Shape::Box: return Solid::Box(part.size, part.bevel);
        case Shape::Sphere: return Solid::Sphere(part.radius, part.detail);
        case Shape::Cylinder: return Solid::Cylinder(part.radius, part.height, part.bevel, part.sides);
        case Shape::Cone: return Solid::Cone(part.radius, part.height, part.sides);
        case Shape::Capsule: return Solid::Capsule(part.radius, part.height, part.sides);
        case Shape::Torus: return Solid::Torus(part.radius, part.thickness, part.sides);
        case Shape::Lathe: return Solid::Lathe(part.points, part.sides);
        case Shape::Extrusion: return Solid::Extrusion(part.points, part.thickness, part.bevel);
        case Shape::Tube: return Solid::Tube(part.path, part.sides);
    }
    return {};
}

// Deforms and paints one part's solid, in the part's own space.
class Sculpture {
public:
    // The order matters. Height and Bump need the bounds, so these are measured first.
    // Triangulating comes before painting, so that each triangle gets a colour of its own, and
    // painting comes before deforming, so that colours follow the undeformed shape. `part` is kept
    // by reference and has to outlive the sculpture.
    Sculpture(const MeshPart& part, Solid solid) : _part(part), _solid(std::move(solid)) {
        for (Vec3 point : _solid.points) {
            _bottom = std::min(_bottom, point.y);
            _top = std::max(_top, point.y);
            _reach = std::max(_reach, glm::length(point));
        }
        if (part.noise != 0) _solid.Triangulate();  // larger faces would not stay flat
        for (const Solid::Face& face : _solid.faces) _colors.push_back(FaceColor(face));
        for (Vec3& point : _solid.points) {
            // With a taper of 0.5, a point halfway up is narrowed to 0.75. A noise of 0.2 then
            // scales it by 0.8 to 1.2.
            const Vec2 taper = glm::mix(Vec2{1}, part.taper, Height(point));
            point *= Vec3{taper.x, 1, taper.y} * (1 + part.noise * (2 * Bump(point) - 1));
        }
    }

    void AppendTo(Geometry& geometry, const Mat4& placement) const {
        Solid placed = _solid;
        for (Vec3& point : placed.points) point = Vec3(placement * Vec4(point, 1));
        // A mirroring placement turns the faces inside out; reversing their points makes the
        // fronts face outward again.
        if (glm::determinant(placement) < 0) {
            for (Solid::Face& face : placed.faces) std::ranges::reverse(face);
        }

        std::vector<Vec3> normals;
        std::vector<std::vector<Vec3>> normalsAtPoint(placed.points.size());
        for (const Solid::Face& face : placed.faces) {
            const Vec3 area = placed.AreaNormal(face);
            // A zero normal marks a face with almost no area. It keeps its place in the list, so
            // that indices still match `_colors`, and is skipped below.
            normals.push_back(glm::length(area) > 1e-10f ? glm::normalize(area) : Vec3{0});
            if (!_part.smooth) continue;
            for (int index : face) normalsAtPoint[index].push_back(normals.back());
        }

        for (size_t f = 0; f < placed.faces.size(); ++f) {
            if (normals[f] == Vec3{0}) continue;
            const Solid::Face& face = placed.faces[f];
            // Faces share no vertices, since each has its own colour and possibly its own normals.
            // A face is cut into a fan: four corners starting at 8 give 8, 9, 10 and 8, 10, 11.
            const auto first = static_cast<std::uint32_t>(geometry.vertices.size());
            for (int index : face) {
                const Vec3 normal = _part.smooth ? Soften(normals[f], normalsAtPoint[index]) : normals[f];
                geometry.vertices.push_back({placed.points[index], normal, _part.glow, _colors[f]});
            }
            for (std::uint32_t i = 2; i < face.size(); ++i) {
                geometry.indices.insert(geometry.indices.end(), {first, first + i - 1, first + i});
            }
        }
    }

private:
    // The neighbours include the face's own normal, and those added all lean its way, so the sum
    // is never zero.
    static Vec3 Soften(Vec3 normal, const std::vector<Vec3>& neighbours) {
        Vec3 sum{0};
        for (Vec3 other : neighbours) {
            if (glm::dot(normal, other) > kCreaseCosine) sum += other;
        }
        return glm::normalize(sum);
    }

    float Height(Vec3 point) const { return Math::InverseLerp(_bottom, _top, point.y); }
    // Dividing by the reach ties the pattern to the part's size: with a `noiseScale` of 2, the
    // farthest point samples the noise 2 units from its origin, however large the part.
    float Bump(Vec3 point) const { return Noise::Smooth(point * (_part.noiseScale / _reach), _part.seed); }

    Color32 FaceColor(const Solid::Face& face) const {
        const Vec3 middle = _solid.Middle(face);
        // The constructor appends each colour right after this call, so the number of colours so
        // far is the index of this face.
        const int faceIndex = static_cast<int>(_colors.size());
        Color color{1, 1, 1, 1};
        if (const int count = static_cast<int>(_part.colors.size())) {
            const float pick = _part.paint == Paint::Height    ? Height(middle)
                               : _part.paint == Paint::Patches ? Bump(middle)
                                                               : Noise::Hash(faceIndex, 0, 0, _part.seed);
            // With 3 colours a pick of 0.5 gives index 1; a pick of exactly 1 would give 3 and is
            // held to 2.
            color = _part.colors[std::clamp(static_cast<int>(pick * count), 0, count - 1)];
        }
        const float brightness = 1 + _part.speckle * (2 * Noise::Hash(faceIndex, 1, 0, _part.seed) - 1);
        return Color32::From(color * Color{brightness, brightness, brightness, 1});
    }

    const MeshPart& _part;
    Solid _solid;
    std::vector<Color32> _colors;  // one for each face
    float _bottom = INFINITY;
    float _top = -INFINITY;
    float _reach = 1e-6f;
};

void Append(Sections& sections, const MeshPart& part, const Mat4& parent) {
    while (std::ssize(sections) <= part.slot) sections.push_back(std::make_shared<Geometry>());

    const Sculpture sculpture(part, MakeSolid(part));
    const Mat4 local = Math::Compose(part.position, Math::Euler(part.rotation), part.scale);
    const auto place = [&](const Mat4& placement) {
        // The section is looked up anew for each placement, because appending children can grow
        // the vector and move its elements.
        sculpture.AppendTo(*sections[part.slot], placement);
        for (const MeshPart& child : part.parts) Append(sections, child, placement);
    };
    place(parent * local);
    // The reflection lies between parent and local, so it is across the parent's x = 0: a part at
    // x = 2 appears again at x = -2, children included.
    if (part.mirror) place(parent * glm::scale(Mat4{1}, {-1, 1, 1}) * local);
}

}  // namespace

void Mesh::OnLoaded() { std::ranges::for_each(parts, Check); }

const std::vector<std::shared_ptr<Geometry>>& Mesh::sections() const {
    if (!_sections.empty()) return _sections;
    // Added even when there are no parts, so that the cache is not empty and counts as built.
    _sections.push_back(std::make_shared<Geometry>());
    for (const MeshPart& part : parts) Append(_sections, part, Mat4{1});
    for (const auto& section : _sections) section->Measure();
    return _sections;
}

}  // namespace engine
