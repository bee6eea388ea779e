/*
 * Steps an engine scene holding a hero, several virtual cameras, a camera brain and a timeline,
 * then checks where the main camera stands relative to the hero and where things appear in its
 * picture. The fixture steps once before a test body, so a test starts with the first camera
 * already cut to. Tests then change priorities, destroy objects, scrub the timeline or start a
 * shake, and step frames until the blend is halfway or over. Distances are measured from the hero,
 * so the same expected places hold while it falls.
 */
#include "platform/animation/Timeline.h"
#include "platform/animation/cameras/CameraBrain.h"
#include "platform/graphics/Camera.h"
#include "platform/scene/Screen.h"
#include "platform/time/Clock.h"
#include "support/EngineTest.h"

namespace {

constexpr float kPhoneAspect = 450.f / 800;
const Vec3 kGame{0, 0, -50}, kSide{50, 0, 0}, kAbove{0, 50, -10};

class CamerasTest : public EngineTest {
protected:
    CamerasTest() { Step(); }

    template <class T>
    Ref<T> On(const char* name) const {
        return set->FindChild(name)->Get<T>();
    }

    // How far the main camera is from that place relative to the hero.
    float DistanceFrom(Vec3 place) const { return glm::distance(main->object().position() - hero->position(), place); }

    // The larger of a point's two distances from the middle of the picture, where 1 is the edge.
    float OffCentre(Vec3 point) const {
        const Vec3 seen = main->ViewFor(kPhoneAspect).ToViewport(point);
        // A point behind the camera gets 99, which fails the upper limits used here. Otherwise the
        // middle is 0.5 and an edge 0.5 away, hence the doubling: x = 0.75 gives 0.5.
        return seen.z <= 0 ? 99 : 2 * std::max(std::abs(seen.x - 0.5f), std::abs(seen.y - 0.5f));
    }

    // The hero must stay in the middle of the picture, and the camera must never jump.
    void FallSteadily(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Taken before the hero moves, so the limit of 3 below is on the change of the
            // camera's offset, not on its travel through the world.
            const Vec3 before = main->object().position() - hero->position();
            hero->SetPosition(hero->position() + Math::kDown * 600.f * kFrameSeconds);
            Step();
            ASSERT_LT(OffCentre(hero->position()), 0.001f);
            ASSERT_LT(DistanceFrom(before), 3);
        }
    }

    // Must stay the first field: the ones below are initialised from it in order, before the
    // constructor's Step.
    Ref<SceneObject> set = Instantiate(Content::Load<SceneObject>("animation/cameras"));
    Ref<SceneObject> hero = set->FindChild("Hero");
    Ref<Camera> main = On<Camera>("Main");
    Ref<TimelineDirector> film = On<TimelineDirector>("Film");
};

TEST_F(CamerasTest, BlendsToTheHighestPriorityEvenWhileTimeStandsStill) {
    EXPECT_LT(DistanceFrom(kGame), 0.01f) << "the first camera is cut to";

    // With game time frozen, the blend below can advance by real time only.
    Clock::SetTimeScale(0);
    On<VirtualCamera>("Side")->priority = 20;
    On<VirtualCamera>("Side")->fieldOfView = 90;
    Step(30);
    EXPECT_LT(DistanceFrom((kGame + kSide) / 2.f), 0.1f);
    // Halfway to 90 is 75, which makes the field of view blended from 60.
    EXPECT_NEAR(main->fieldOfView, 75, 0.1f);

    // With the 30 frames above this makes 61, one more than twice the half blend.
    Step(31);
    EXPECT_LT(DistanceFrom(kSide), 0.01f);
    EXPECT_FALSE(On<CameraBrain>("Main")->isBlending());

    set->FindChild("Side")->SetActive(false);
    Step(61);
    EXPECT_LT(DistanceFrom(kGame), 0.01f);
}

TEST_F(CamerasTest, AFallingHeroStaysPutThroughInterruptedBlendsAndTheLossOfACamera) {
    On<VirtualCamera>("Side")->priority = 20;
    FallSteadily(25);
    On<VirtualCamera>("Above")->priority = 30;
    FallSteadily(10);
    // Game was still part of the first blend, which Above cut short after 25 frames; losing it
    // must not make the picture jump.
    set->FindChild("Game")->Destroy();
    FallSteadily(60);
    EXPECT_LT(DistanceFrom(kAbove), 0.01f);
}

TEST_F(CamerasTest, BacksOffUntilAGroupFitsANarrowWindow) {
    set->FindChild("Enemy")->SetPosition({150, -100, 0});
    On<VirtualCamera>("Wide")->priority = 20;
    // One step has to be enough here, without the sixty-frame blend seen for Side.
    Step();
    EXPECT_LT(OffCentre({-10, 0, 0}), 1);
    EXPECT_LT(OffCentre({180, -100, 0}), 1);
    // The lower limit catches a camera that backs off much farther than the group needs.
    EXPECT_GT(OffCentre({180, -100, 0}), 0.5f);

    set->FindChild("Enemy")->Destroy();
    Step(2);
    EXPECT_LT(OffCentre(hero->position()), 0.001f);
}

// What is seen one unit ahead, from the middle of the picture to its side.
TEST_F(CamerasTest, AViewThatKeepsAWiderFrameWholeWidensOnlyInANarrowerPicture) {
    const auto halfWidthSeen = [this](int width, int height, std::optional<float> narrowestAspect) {
        Screen::current().Resize(width, height);
        const Ref<VirtualCamera> side = On<VirtualCamera>("Side");
        side->priority = 20;
        side->narrowestAspect = narrowestAspect;
        Step(61);
        return main->ViewFor(Screen::current().aspect()).spread.x;
    };
    // The tangent of half the vertical angle is half the height seen one unit ahead; times the
    // aspect it gives half the width.
    const float usual = std::tan(glm::radians(On<VirtualCamera>("Side")->fieldOfView) / 2);
    EXPECT_NEAR(halfWidthSeen(800, 600, 1.2f), usual * 800 / 600, 1e-4f);
    // The window is 450 / 800 = 0.5625, yet 0.75 is expected: the view gets no narrower than that,
    // which is also why a narrowestAspect of 0.5 changes nothing below.
    EXPECT_NEAR(halfWidthSeen(450, 800, std::nullopt), usual * 0.75f, 1e-4f);
    EXPECT_NEAR(halfWidthSeen(450, 800, 1.2f), usual * 1.2f, 1e-4f);
    EXPECT_NEAR(halfWidthSeen(450, 800, 0.5f), usual * 0.75f, 1e-4f);
}

TEST_F(CamerasTest, ShotsOverrideThePrioritiesAndScrubbingToTheEndHandsBack) {
    // 0.2 falls in the middle of the blend between the two shots, and the last case is the very
    // end, where the second shot still holds.
    const std::pair<float, Vec3> cases[] = {
        {0.05f, kSide}, {0.2f, (kSide + kAbove) / 2.f}, {0.5f, kAbove}, {static_cast<float>(film->duration()), kAbove}};
    for (const auto& [time, place] : cases) {
        film->SetTime(time);
        film->EvaluateDeferred();
        Step();
        EXPECT_LT(DistanceFrom(place), 0.1f) << "at " << time;
    }
    // Nothing scrubs the timeline any more, so the camera blends back to the priorities' choice,
    // here while the hero falls.
    FallSteadily(61);
    EXPECT_LT(DistanceFrom(kGame), 0.01f);
}

TEST_F(CamerasTest, AHeldShotLastsUntilItsTimelineIsDestroyed) {
    film->atEnd = TimelineEnd::Hold;
    film->Play();
    StepSeconds(3);
    EXPECT_LT(DistanceFrom(kAbove), 0.01f);

    film->object().Destroy();
    StepSeconds(2);
    EXPECT_LT(DistanceFrom(kGame), 0.01f);
}

TEST_F(CamerasTest, BothShakesMoveThePictureInRealTimeAndLeaveNoTrace) {
    const Ref<CameraShake> shake = On<CameraShake>("Main");
    const std::function<void()> starts[] = {[&] { On<ImpulseSource>("Main")->GenerateImpulseAt({}, Math::kDown); },
                                            [&] { shake->Shake(); }};
    // Frozen game time shows that the shakes run in real time.
    Clock::SetTimeScale(0);
    for (const auto& start : starts) {
        start();
        Step();
        // The shake shows in the view alone, so the picture is off centre while the camera's
        // object has not moved.
        EXPECT_GT(OffCentre(hero->position()), 0.01f);
        EXPECT_LT(DistanceFrom(kGame), 0.01f) << "the camera's object stays where it is";

        StepSeconds(0.35f);
        EXPECT_LT(OffCentre(hero->position()), 0.0001f);
        EXPECT_FALSE(shake->IsShaking());
    }
}

}  // namespace
