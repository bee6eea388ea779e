/*
 * Draws small scenes offscreen and checks single pixels for blending, depth, lighting, fog,
 * smoothing and shadows. The fixture sets up a 100 by 100 picture and a camera whose view is as
 * wide as it is high, so that positions in the world turn into pixels by simple sums. Tests place
 * plates ahead of the camera, change materials or render settings, and draw again with the same
 * FrameDrawer to compare.
 */
#include <fmt/core.h>

#include "backend/FrameDrawer.h"
#include "backend/Window.h"
#include "platform/graphics/Camera.h"
#include "platform/scene/Screen.h"
#include "support/EngineTest.h"
#include "support/Pixels.h"

namespace {

class SceneRendererTest : public EngineTest {
protected:
    // At 90 degrees the view is 2 * d wide at distance d. A plate scaled by d therefore fills half
    // of it, from pixel 25 to 75, at whatever distance it stands. The background's blue of 0.4
    // reads back as 102.
    SceneRendererTest() {
        Screen::current().Resize(100, 100);
        camera->fieldOfView = 90;
        camera->backgroundColor = {0, 0, 0.4f, 1};
    }

    // A thin square across the middle half of the picture, `distance` ahead.
    Ref<SceneObject> Plate(float distance, std::string_view material) {
        // Doubled braces are fmt's way to write one brace. The single pair takes the material's
        // members as raw JSON, without braces around them.
        const Ref<SceneObject> plate = Spawn(fmt::format(
            R"({{"name": "Plate", "components": [{{"type": "MeshRenderer", "materials": [{{"type": "Material", {}}}],
                 "mesh": {{"type": "Mesh", "parts": [{{"shape": "Box", "size": [1, 1, 0.001]}}]}}}}]}})",
            material));
        plate->SetPosition(camera->object().position() + Vec3{0, 0, distance});
        plate->SetLocalScale(Vec3{distance});
        return plate;
    }

    Color32 Middle() { return drawer.Draw().Read().At(50, 50); }

    const Window window{Window::Offscreen{}};
    FrameDrawer drawer;
    const Ref<Camera> camera = SceneObject::Create("Camera")->Add<Camera>();
};

TEST_F(SceneRendererTest, SurfacesCoverBlendOrAddAsTheirMaterialSays) {
    // An alpha of 0x80 is about half: red gives 128, and the background's blue of 102 falls to 51.
    // Added instead of blended, the blue stays at 102. In the last case the tint halves red to 128
    // and the emission adds 0x40, which is 64, of green.
    const std::pair<const char*, Color32> cases[] = {
        {R"("color": "#ff0000")", {255, 0, 0, 255}},
        {R"("color": "#ff000080")", {128, 0, 51, 255}},
        {R"("color": "#ff000080", "additive": true)", {128, 0, 102, 255}},
        {R"("color": "#ff0000", "tintColor": "#808080", "emission": "#004000")", {128, 64, 0, 255}},
    };
    for (const auto& [material, expected] : cases) {
        const Ref<SceneObject> plate = Plate(10, std::string(R"("unlit": true, )") + material);
        EXPECT_THAT(Middle(), IsAbout(expected)) << material;
        // Hidden, or it would stand in the same place as the next case's plate.
        plate->SetActive(false);
    }
}

TEST_F(SceneRendererTest, NearHidesFarAlsoDeepInTheFall) {
    // So far from the origin, neighbouring floats are about 0.008 apart, yet plates only 0.2 apart
    // in depth must still be told apart.
    camera->object().SetPosition({0, -100'000, 0});
    Plate(100, R"("unlit": true, "color": "#00ff00")");
    Plate(100.2f, R"("unlit": true, "color": "#ff0000")");
    Plate(100.4f, R"("unlit": true, "color": "#ffffff80")");
    EXPECT_THAT(Middle(), IsAbout({0, 255, 0, 255}));
}

TEST_F(SceneRendererTest, AMirroredObjectIsLitLikeItsOriginal) {
    const Ref<SceneObject> plate = Plate(10, R"("color": "#808080")");
    const Color32 front = Middle();
    // A negative scale on one axis reverses the winding of the triangles, which must neither hide
    // the front nor turn its lighting round.
    plate->SetLocalScale({-10, 10, 10});
    EXPECT_THAT(Middle(), IsAbout(front));
    // The light now comes from behind the plate, so the side that the camera sees must darken.
    RenderSettings::current().lighting.from = {0, 0, 1};
    EXPECT_LT(Middle().r, front.r - 30);
}

TEST_F(SceneRendererTest, FogThickensExponentially) {
    RenderSettings& settings = RenderSettings::current();
    settings.fogColor = Math::kBlack;
    settings.fogDensity = 0.01f;
    settings.fogFreeDistance = 100;
    // Small, since fog is worked out at the corners; but some pixels wide, so that smoothing leaves its middle alone.
    Plate(200, R"("unlit": true)")->SetLocalScale(Vec3{20});
    // The plate is 200 away and the first 100 are free of fog, so exp(-0.01 * 100) = exp(-1) of
    // its white is left, about 94.
    EXPECT_NEAR(Middle().r, 255 * std::exp(-1), 2);
    settings.fog = false;
    EXPECT_EQ(Middle().r, 255);
}

TEST_F(SceneRendererTest, EdgesAreSmooth) {
    // The tilt makes the edges cut through pixels. The outline is about 200 pixels long, so more
    // than 100 of them should be neither full red nor background.
    Plate(10, R"("unlit": true, "color": "#ff0000")")->SetLocalEulerAngles({0, 0, 10});
    const auto isPartlyCovered = [](Color32 pixel) { return pixel.r > 20 && pixel.r < 235; };
    EXPECT_GT(std::ranges::count_if(drawer.Draw().Read().pixels, isPartlyCovered), 100);
}

// A small square in front of a large one, lit from the top left and the front: its shadow falls to the bottom right.
TEST_F(SceneRendererTest, TheSunCastsShadowsWhileItsLightSaysSo) {
    RenderSettings::current().lighting.from = {-1, 1, -1};
    Plate(10, R"("color": "#c0c0c0")")->SetLocalScale(Vec3{30});
    Plate(5, R"("color": "#c0c0c0")")->SetLocalScale(Vec3{2});
    // On the large plate, 10 ahead, a unit is 5 pixels. The light moves 5 right and 5 down over
    // the 5 units between the plates, so the shadow's centre lies 25 pixels from the middle, at
    // (75, 75). The point at (25, 75) stays lit and serves as a control.
    const auto shadowAndBeside = [&] {
        const Picture picture = drawer.Draw().Read();
        return std::pair{picture.At(75, 75), picture.At(25, 75)};
    };
    const auto [unshadowed, beside] = shadowAndBeside();

    const Ref<DirectionalLight> light = SceneObject::Create("Sun")->Add<DirectionalLight>();
    EXPECT_THAT(shadowAndBeside().first, IsAbout(unshadowed)) << "a light casts none unless it is asked to";
    light->shadows = true;
    const auto [shadowed, besideShadow] = shadowAndBeside();
    EXPECT_LT(shadowed.r, unshadowed.r - 20);
    EXPECT_THAT(besideShadow, IsAbout(beside));

    light->shadowStrength = 1;
    EXPECT_LT(shadowAndBeside().first.r, shadowed.r - 10) << "a stronger shadow is darker";
    light->object().SetActive(false);
    EXPECT_THAT(shadowAndBeside().first, IsAbout(unshadowed)) << "without a light nothing casts a shadow";
    // OpenGL holds an error until it is asked for, so this one check covers the drawing above.
    EXPECT_EQ(glGetError(), GL_NO_ERROR);
}

TEST_F(SceneRendererTest, APictureThatCannotBeWrittenIsAnError) {
    const TemporaryFolder folder;
    const Picture picture = drawer.Draw().Read();
    EXPECT_NO_THROW(picture.SavePng(folder / "shot.png"));
    EXPECT_THROW(picture.SavePng(folder / "missing/shot.png"), Error);
}

}  // namespace
