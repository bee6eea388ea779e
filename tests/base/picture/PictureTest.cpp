/*
 * Checks what shapes the picture: fog, cameras, shakes, flashes, skins and the camera's distance
 * from an enemy. The fixture boots the game; tests then reach a service through the registry or
 * spawn a component from JSON, change the game state and read the render settings or the objects.
 * Skin refreshers answer as soon as the state is replaced, while fades and the removal of
 * destroyed things need steps.
 */
#include "base/picture/CameraService.h"
#include "base/picture/Skins.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/ui/Canvas.h"
#include "support/GameTest.h"

using testing::SizeIs;

namespace {

struct PictureTest : GameTest {
    PictureTest() { Boot(); }
};

TEST_F(PictureTest, AFogFadeRunsInRealTimeAndReplacesTheOneBefore) {
    const float& density = RenderSettings::current().fogDensity;
    // With the scale at 0, a fade that ran in game time would not move.
    registry().Time->timeScale(0);
    registry().Fog->Set(1, 0);
    registry().Fog->Set(5, 4);
    StepSeconds(1);
    // From 1 to 5 in four seconds is 1 a second, so the density is 2 after the first.
    EXPECT_NEAR(density, 2, 0.05);
    // The new fade ends within the 1.1 seconds and lands exactly on its end value. The old one,
    // had it gone on, would be past 3 by then.
    registry().Fog->Set(0.5f, 1);
    StepSeconds(1.1f);
    EXPECT_EQ(density, 0.5f);
}

TEST_F(PictureTest, SwitchingCamerasPassesOverOneThatIsGone) {
    std::map<std::string, Ref<VirtualCamera>> cameras;
    for (const char* id : {"First", "Gone", "Last"}) {
        cameras[id] = SceneObject::Create(id)->Add<VirtualCamera>();
        registry().Cam->RegisterCamera(id, cameras[id]);
    }
    registry().Cam->SetCurCamera("First");
    // The camera goes without being taken out of the service, so the switch to "Last" meets an
    // entry whose object no longer exists.
    cameras["Gone"]->object().Destroy();
    Step();
    registry().Cam->SetCurCamera("Last");
    EXPECT_EQ(cameras["First"]->priority, 1);
    EXPECT_EQ(cameras["Last"]->priority, 10);
    EXPECT_THROW(registry().Cam->Cam_SetPriority("Unknown", 1), OutOfRangeError);
}

TEST_F(PictureTest, ATargetStaysInTheGroupsUntilItsEntityIsDestroyed) {
    const Ref<TargetGroup> group = SceneObject::Create("Group")->Add<TargetGroup>();
    registry().Cam.As<EngineCamService>()->_targetGroups = {group};
    GameEntity& target = CreateWithView(EntIds::Empty);
    target.AddCam_Target(1, 2);
    // Replacing the component changes the radius of the member already in the group from 2 to 3
    // and adds no second one.
    target.ReplaceCam_Target(1, 3);
    ASSERT_THAT(group->targets, SizeIs(1));
    EXPECT_EQ(group->targets[0].radius, 3);
    target.isDestroy(true);
    Step();
    EXPECT_THAT(group->targets, SizeIs(0));
}

TEST_F(PictureTest, EveryShakeIdHasASourceAndBothFlashesFadeAway) {
    for (const std::string_view id : ShakeIds::Ids) {
        if (!id.empty()) registry().CamShake->ShakeAt({}, Math::kDown, std::string(id));
    }
    const float& alpha = registry().ScreenFlash.As<Behaviour>()->object().Get<ui::CanvasGroup>()->alpha;
    for (const auto flash : {&IScreenFlashService::Flash, &IScreenFlashService::FlashMini}) {
        ((*registry().ScreenFlash).*flash)();
        // Two frames in, the flash must still be seen; a second later it must be exactly 0, not
        // just faint.
        Step(2);
        EXPECT_GT(alpha, 0.1f);
        StepSeconds(1);
        EXPECT_EQ(alpha, 0);
    }
}

TEST_F(PictureTest, ARefresherFollowsTheSkinWhileItIsEnabled) {
    const Ref<SceneObject> fog = Spawn(R"({"name": "Fog", "components": [{"type": "RefreshColorFog",
        "_colorObj": {"type": "Color32ListObj", "_colors32": ["#ff0000", "#00ff00"]}}]})");
    const Color& color = RenderSettings::current().fogColor;
    EXPECT_EQ(color.r, 1);
    // The index may exceed the list and wraps: 3 of two colours gives the second, green.
    state().ReplaceGameSkin_Index(3);
    EXPECT_EQ(color.g, 1);
    fog->SetActive(false);
    // Index 0 would bring back red, but the inactive refresher no longer listens.
    state().ReplaceGameSkin_Index(0);
    EXPECT_EQ(color.g, 1);
}

TEST_F(PictureTest, ASkinObjectIsSwappedOnlyWhenItsTemplateChanges) {
    const Ref<SceneObject> holder = Spawn(R"({"name": "Holder", "components": [{"type": "RefreshSkinI_GameObj",
        "_instParent": ".", "_prefabIds": {"type": "ListObjString", "_values": ["Coin001", "Coin002"]}}]})");
    state().ReplaceGameSkin_Index(1);
    ASSERT_THAT(holder->children(), SizeIs(1));
    const Ref<SceneObject> shown = holder->children()[0];
    EXPECT_EQ(shown->name, "Coin002");

    // A spare copy is put into the pool first. Without it, a needless swap could hand the same
    // object back and go unnoticed. Index 3 wraps to 1, the same template, so the object must
    // stay.
    registry().PrefabPool->Preload(contexts(), PrefabIds::Coin002, 1);
    state().ReplaceGameSkin_Index(3);
    EXPECT_THAT(holder->children(), testing::ElementsAre(shown));
}

TEST_F(PictureTest, TheGameCameraStandsBackFromBiggerEnemiesUpToItsLimit) {
    const Ref<SceneObject> camera = Spawn(R"({"name": "Camera", "components": [
        {"type": "CameraOffset", "offset": [1, 2, 0]}, {"type": "Cam_Game_MBeh", "_offset": ".", "_distMult": 2}]})");
    // The depth goes from -100 for size 0 to -150 for 1.35 and stops at -200, while x and y keep
    // the values from the JSON.
    for (const auto& [size, z] : {std::pair{0.f, -100.f}, {1.35f, -150.f}, {9.f, -200.f}}) {
        state().ReplaceEnemy_Size(size);
        camera->Get<Cam_Game_MBeh>()->Refresh(contexts());
        EXPECT_LT(glm::distance(camera->Get<CameraOffset>()->offset, Vec3(1, 2, z)), 1e-3) << size;
    }
}

}  // namespace
