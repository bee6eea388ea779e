/*
 * Draws small scenes into a DrawList and inspects the instances and batches it ends up with, so
 * what is visible, in what order and in what color can be checked as plain data. The tests place
 * objects, call Step where the scene has to move on, and then call Draw, which refills the list
 * from the fixture's camera. Other tests check the camera, the screen and the framing by
 * projecting known points.
 */
#include "platform/graphics/Camera.h"
#include "platform/graphics/Framing.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/graphics/Renderer.h"
#include "platform/scene/Screen.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;

class DrawingTest : public EngineTest {
protected:
    DrawingTest() {
        Content::Define("cube", R"({"type": "Mesh", "parts": [{"shape": "Box"}]})");
        Content::Define("red", R"({"type": "Material", "color": "#ff0000"})");
    }

    Ref<MeshRenderer> Cube(Vec3 position, float alpha = 1) {
        const Ref<SceneObject> object = Spawn(
            R"({"name": "Cube", "components": [{"type": "MeshRenderer", "mesh": "@cube", "materials": ["@red"]}]})");
        object->SetPosition(position);
        object->Get<MeshRenderer>()->color.a = alpha;
        return object->Get<MeshRenderer>();
    }

    void Draw() {
        list.Begin(camera->ViewFor(1));
        Renderer::DrawAll(list);
        list.Finish();
    }

    // Where the instances lie along one axis, seen from the camera, in the order they are drawn.
    std::vector<float> Places(int axis) const {
        std::vector<float> places;
        // Column 3 of a glm matrix holds the translation, so this is the instance's position
        // relative to the camera.
        for (const DrawList::Instance& instance : list.instances()) places.push_back(instance.placement[3][axis]);
        return places;
    }

    const Ref<Camera> camera = SceneObject::Create("Camera")->Add<Camera>();
    DrawList list;
};

TEST_F(DrawingTest, CopiesShareABatchAndTransparentOnesFollowFromFarToNear) {
    Cube({0, 0, 20}, 0.5f);
    Cube({0, 0, 10});
    Cube({0, 0, 40}, 0.5f);
    // Its own material changes only the color, so this cube still shares a batch with the other
    // opaque one. The two transparent cubes make the second batch, with 40 before 20 so that the
    // nearer one blends over the farther.
    Cube({0, 0, 30})->OwnMaterial()->color = Math::kWhite;
    Draw();
    EXPECT_THAT(Places(2), ElementsAre(10, 30, 40, 20));
    EXPECT_EQ(list.batches().size(), 2u);
}

TEST_F(DrawingTest, OnlyWhatIsEnabledAndInSightIsDrawn) {
    camera->fieldOfView = 90;
    camera->object().SetPosition({0, -9000, 0});
    // At a depth of 10, a field of 90 degrees reaches 10 to each side. This cube, one unit wide,
    // begins at 9.9 and is partly in view, while the one at 16 begins at 15.5.
    const Ref<MeshRenderer> onTheEdge = Cube({10.4f, -9000, 10});
    const Ref<MeshRenderer> beside = Cube({16, -9000, 10});
    Cube({0, -9000, -10});
    Cube({0, -9000, 11})->SetEnabled(false);
    Cube({0, -9000, 12})->object().Destroy();
    Step();
    Draw();
    EXPECT_THAT(Places(1), ElementsAre(0));
    EXPECT_TRUE(onTheEdge->IsVisible());
    EXPECT_FALSE(beside->IsVisible());
}

TEST_F(DrawingTest, AnOwnMaterialLeavesTheSharedOneAlone) {
    const Ref<MeshRenderer> cube = Cube({0, 0, 10});
    const Ref<Material> shared = cube->materials[0];
    cube->OwnMaterial()->SetColor("_RimColor", Math::kWhite);
    EXPECT_EQ(cube->OwnMaterial()->GetColor("_RimColor"), Math::kWhite);
    EXPECT_EQ(cube->OwnMaterial()->GetColor("_Color"), shared->color);
    EXPECT_EQ(shared->rimColor, Math::kBlack);

    cube->materials[0] = shared;
    EXPECT_EQ(cube->OwnMaterial()->rimColor, Math::kBlack) << "a replaced material is copied anew";
    EXPECT_THROW(cube->OwnMaterial(1), OutOfRangeError);

    // A color name the material does not have is ignored without an exception.
    shared->SetColor("_TintColor", Math::kWhite);
    EXPECT_FALSE(shared->HasColor("_TintColor"));
}

TEST_F(DrawingTest, ACopyKeepsTheLookOfAnOwnMaterialWhenTheOriginalChangesOrGoes) {
    const Ref<MeshRenderer> original = Cube({0, 0, 10});
    const Color blue{0, 0, 1, 1};
    original->OwnMaterial()->color = blue;
    Instantiate(original);
    original->OwnMaterial()->color = Math::kBlack;
    original->object().Destroy();
    Step();
    Draw();
    ASSERT_EQ(list.instances().size(), 1u);
    EXPECT_EQ(list.instances()[0].color, blue);
}

TEST_F(DrawingTest, ANarrowWindowStillShowsTheSidesOfTheSubject) {
    camera->fieldOfView = 90;
    const Vec3 cornerOfSafeFrame{7.5f, 10, 10};
    // At 800 by 600, a height of 10 fills half the window, 300 pixels, so 7.5 lies 225 right of
    // the middle, at 625. At 450 by 800 the same scale would put it at 525, outside the window.
    // The view widens until 7.5 meets the edge at 450, which leaves 30 pixels per unit and puts
    // the height of 10 at 700.
    for (const auto& [size, expected] : {std::pair{Vec2{800, 600}, Vec2{625, 600}}, {Vec2{450, 800}, Vec2{450, 700}}}) {
        Screen::current().Resize(static_cast<int>(size.x), static_cast<int>(size.y));
        EXPECT_LT(glm::distance(Vec2(camera->WorldToScreen(cornerOfSafeFrame)), expected), 0.01f);
    }
}

TEST_F(DrawingTest, APaletteReachesACameraOfItsOwnSceneAndKeepsTheGamesFog) {
    RenderSettings::current().fogDensity = 0.5f;
    const Ref<SceneObject> root =
        Spawn(R"({"name": "Sky", "components": [{"type": "Palette", "horizon": "#ffffff"}, {"type": "Camera"}]})");
    Step();
    EXPECT_EQ(root->Get<Camera>()->backgroundColor, Math::kWhite);
    EXPECT_EQ(RenderSettings::current().fogColor, Math::kWhite);
    EXPECT_EQ(RenderSettings::current().fogDensity, 0.5f);
    root->SetActive(false);
    EXPECT_EQ(Camera::Main(), camera);
}

TEST_F(DrawingTest, SceneryStandsStillInTheWorldAndNeverRunsOut) {
    Spawn(R"({"name": "Rocks", "components": [{"type": "Scenery", "meshes": ["@cube"], "count": 30, "height": 100,
              "distance": 30, "arc": 20}]})");
    const auto heightsFrom = [&](float y) {
        camera->object().SetPosition({0, y, 0});
        Draw();
        return Places(1);
    };
    const std::vector<float> start = heightsFrom(0);
    ASSERT_GT(start.size(), 5u);
    // The pattern repeats every 100 units, and 50,000 is a whole multiple of that, so the picture
    // must be the same. Moving down by 1 instead makes a standing rock appear 1 higher.
    EXPECT_THAT(heightsFrom(-50'000), testing::Pointwise(testing::FloatNear(0.01f), start));
    EXPECT_THAT(heightsFrom(-1), testing::Contains(testing::FloatNear(start[0] + 1, 0.01f)));
}

TEST_F(DrawingTest, ATrailCoversItsLastSecondsAndBreaksAtAJump) {
    const Ref<SceneObject> comet = Spawn(R"({"name": "Comet", "components": [{"type": "Trail", "seconds": 0.51}]})");
    for (int x = -30; x <= 30; ++x) {
        comet->SetPosition({x, 0, 100});
        Step();
    }
    Draw();
    ASSERT_EQ(list.batches().size(), 1u);
    // A radius of 15 means a length of 30: the comet moved one unit per step, so only the later
    // half of its path is left.
    EXPECT_NEAR(list.batches()[0].geometry->radius, 15, 0.1f);

    comet->SetPosition({0, 0, 900});
    Step();
    Draw();
    EXPECT_TRUE(list.batches().empty());
}

TEST_F(DrawingTest, AFramedModelFillsThePictureWhereverItStands) {
    SceneObject& model = Cube({300, -70, 5})->object();
    model.SetLocalScale({8, 2, 1});
    for (const float aspect : {0.5f, 1.f, 6.f}) {
        const View view = Framing({20, 30, 0}, aspect).Include(model).Fit();
        float furthest = 0;
        for (const Vertex& vertex : model.Get<MeshRenderer>()->mesh->sections()[0]->vertices) {
            const Vec2 offset = glm::abs(Vec2(view.ToViewport(model.TransformPoint(vertex.position))) - 0.5f);
            furthest = std::max({furthest, offset.x, offset.y});
        }
        // The offset is measured from the middle of the picture, where 0.5 is the edge. Whichever
        // axis is tighter must reach 0.46, leaving a narrow margin at every aspect.
        EXPECT_NEAR(furthest, 0.46f, 0.01f) << aspect;
    }
}

}  // namespace
