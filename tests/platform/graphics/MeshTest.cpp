/*
 * Builds meshes from short part descriptions and checks the geometry by its enclosed volume, its
 * division into sections by material slot, and the refusal of descriptions that cannot be built.
 */
#include "platform/graphics/Mesh.h"

#include "support/EngineTest.h"

namespace {

class MeshTest : public EngineTest {
protected:
    Ref<Mesh> Load(const std::string& parts) {
        Content::Define("mesh", R"({"type": "Mesh", "parts": [)" + parts + "]}");
        return Content::Load<Mesh>("mesh");
    }
};

// Measured from a point off the origin, so that a hole or a face turned inward changes the result.
float Volume(const Geometry& geometry) {
    float volume = 0;
    // Each triangle forms a tetrahedron with the point, whose signed volume is a sixth of the
    // triple product. Outward faces must add up to a positive total, and an inward one subtracts
    // its share.
    for (size_t i = 0; i < geometry.indices.size(); i += 3) {
        const auto corner = [&](int k) { return geometry.vertices[geometry.indices[i + k]].position - Vec3{7, 5, 3}; };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST_F(MeshTest, EveryShapeIsClosedAndFacesOutward) {
    constexpr float kPi = Math::kPi;
    // Volumes follow from plain geometry. The capsule is a cylinder of length 2 plus a sphere: 2
    // pi + 4 pi / 3 = 10 pi / 3. The torus has an eight-sided section of area sqrt(8), carried
    // around a circle of length 4 pi. In the last case the mirrored box counts twice and a scale
    // of 2 multiplies by 8, giving 16.
    const std::pair<const char*, float> cases[] = {
        {R"({"shape": "Box", "size": [1, 2, 3]})", 6},
        {R"({"shape": "Box", "size": 2, "bevel": 1})", 4 / 3.f},
        {R"({"shape": "Box", "size": 2, "taper": [0, 1]})", 4},
        {R"({"shape": "Sphere", "radius": 1, "detail": 8})", 4 * kPi / 3},
        {R"({"shape": "Cylinder", "radius": 1, "height": 2, "sides": 64})", 2 * kPi},
        {R"({"shape": "Cone", "radius": 1, "height": 3, "sides": 64})", kPi},
        {R"({"shape": "Capsule", "radius": 1, "height": 4, "sides": 64})", 10 * kPi / 3},
        {R"({"shape": "Torus", "radius": 2, "thickness": 2, "sides": 64})", 4 * kPi * std::sqrt(8.f)},
        {R"({"shape": "Lathe", "points": [[0, 3], [1, 0]], "sides": 64})", kPi},
        {R"({"shape": "Extrusion", "points": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "thickness": 2})", 6},
        {R"({"shape": "Tube", "path": [[0, 0, 0, 1], [0, 0, 1, 1], [0, 0, 4, 0]], "sides": 64})", 2 * kPi},
        {R"({"scale": 2, "parts": [{"shape": "Box", "position": [3, 0, 0], "mirror": true}]})", 16},
    };
    for (const auto& [part, volume] : cases) {
        EXPECT_NEAR(Volume(*Load(part)->sections().at(0)), volume, volume * 0.015f) << part;
    }
}

TEST_F(MeshTest, PartsAreMergedByMaterialSlot) {
    // The two boxes of slot 0 become one section with twice the indices of slot 1. They reach 4.5
    // along x, so the radius must exceed that. The color's alpha of 80 makes the other section
    // translucent.
    const auto& sections = Load(R"({"shape": "Box", "position": [-4, 0, 0]}, {"shape": "Box", "position": [4, 0, 0]},
                                   {"shape": "Box", "slot": 1, "colors": ["#ff000080"]})")
                               ->sections();
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(sections[0]->indices.size(), 2 * sections[1]->indices.size());
    EXPECT_GT(sections[0]->radius, 4.5f);
    EXPECT_FALSE(sections[0]->translucent);
    EXPECT_TRUE(sections[1]->translucent);
}

TEST_F(MeshTest, APartThatCannotBeBuiltIsRefusedWhenLoaded) {
    for (const char* part : {R"({"shape": "Cone", "sides": 0})", R"({"shape": "Box", "slot": -1})",
                             R"({"parts": [{"shape": "Lathe"}]})", R"({"shape": "Tube", "path": [[0, 0, 0, 1]]})"}) {
        EXPECT_THROW(Load(part), ContentError) << part;
    }
}

}  // namespace
