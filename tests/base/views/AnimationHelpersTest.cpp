/*
 * Tests the helpers that place, bind and play timelines and animators. A test opens a rig by name
 * or spawns a timeline from JSON, calls a helper, steps some frames and reads the pose, often as
 * the arm's x. Placing takes effect at once unless it is deferred to the next step. Helpers that
 * call back or start a row return a routine, which does nothing until the Scheduler runs it.
 */
#include "base/views/AnimatorExtensions.h"
#include "base/views/TimelineDirectorExtensions.h"
#include "platform/animation/RigTest.h"
#include "platform/animation/cameras/CameraBrain.h"
#include "platform/core/Log.h"
#include "platform/time/Scheduler.h"

namespace {

using namespace AnimatorExtensions;
using namespace TimelineDirectorExtensions;
using testing::ElementsAre;
using testing::HasSubstr;

class AnimationHelpersTest : public RigTest {
protected:
    Ref<TimelineDirector> OpenTimeline(const std::string& name) {
        Open(name);
        return root->Get<TimelineDirector>();
    }

    Ref<Animator> OpenHero() {
        Open("hero");
        return hero->Get<Animator>();
    }

    // How long the routine takes to call back, to the frame.
    template <class Start>
    float SecondsUntilCallback(Start start) {
        bool isDone = false;
        Scheduler::Run(start([&] { isDone = true; }));
        // A callback made within Run itself counts no frame and gives exactly 0. The limit of 600
        // frames lets a test fail, not hang, if the callback does not come.
        int frames = 0;
        for (; !isDone && frames < 600; ++frames) Step();
        return static_cast<float>(frames) * kFrameSeconds;
    }

    Ref<AnimationClip> slide = Content::Load<AnimationClip>("animation/rigs/slide");
};

TEST_F(AnimationHelpersTest, PlacingShowsAClampedTimeAndPauses) {
    const Ref<TimelineDirector> director = OpenTimeline("dash");
    Bind(director, "Player_Anim", hero->Get<Animator>());
    director->Play();

    // The timeline lasts four seconds and moves the arm by 10 a second, so 0.5 means second 2 and
    // x 20. The 1.5 further down is held at the end, second 4.
    PlaceAtNormalized(director, 0.5f);
    EXPECT_EQ(director->time(), 2);
    EXPECT_EQ(armX(), 20);
    EXPECT_FALSE(director->isPlaying());

    PlaceAtNormalized(director, 1.5f);
    EXPECT_EQ(director->time(), 4);

    // The time is given in seconds here. The arm stays at 40 until the next step shows the new
    // place.
    PlaceAtDeferred(director, 1);
    EXPECT_EQ(armX(), 40);
    Step();
    EXPECT_EQ(armX(), 10);
}

TEST_F(AnimationHelpersTest, TracksThatShareANameAreAllBoundAndSearchedInOrder) {
    const Ref<SceneObject> object = Spawn(R"({"name": "Film", "components": [{"type": "TimelineDirector", "tracks": [
        {"type": "ActivationTrack", "name": "Other", "clips": [{"name": "c"}]},
        {"type": "ActivationTrack", "name": "Twin", "clips": [{"name": "a"}, {"name": "b"}]},
        {"type": "ActivationTrack", "name": "Twin", "clips": [{"name": "c", "start": 7}, {"name": "d"}, {"name": "e"}]}]}]})");
    const Ref<TimelineDirector> director = object->Get<TimelineDirector>();

    // An index counts within one track and not across tracks of the same name. Index 1 is found in
    // the first Twin; index 2 is beyond its two clips, so the second Twin answers with its own
    // third clip, "e". Index 3 is in neither and gives null.
    EXPECT_EQ(GetClip(director, "Twin", 1)->name, "b");
    EXPECT_EQ(GetClip(director, "Twin", 2)->name, "e");
    // The start of 7 tells this clip from the one with the same name in the track "Other", which
    // must not be searched.
    EXPECT_EQ(GetClip(director, "Twin", "c")->start, 7);
    EXPECT_EQ(GetClip(director, "Twin", 3), nullptr);
    // The getter answers null when it finds nothing, but the setters throw, both for a clip of the
    // wrong kind and for an index that does not exist.
    EXPECT_THROW(SetTrTweenValues(director, "Twin", "a", object, object), Error);
    EXPECT_THROW(SetCamClip(director, "Twin", 9, nullptr), Error);

    Bind(director, "Twin", object);
    EXPECT_TRUE(!director->tracks[0]->target && director->tracks[1]->target && director->tracks[2]->target);
}

TEST_F(AnimationHelpersTest, ATweenClipTakesNewEndsAndAnUnnamedEndIsLogged) {
    const Ref<TimelineDirector> director = OpenTimeline("cutscene");
    const Ref<SceneObject> start = SceneObject::Create("Start"), end = SceneObject::Create("End");
    start->SetPosition({10, 0, 0});
    end->SetPosition({20, 0, 0});
    SetTrTweenValues(director, "Player_Move", "Tween", start, end);
    PlaceAt(director, 0.75f);
    // Halfway between the new ends 10 and 20.
    EXPECT_EQ(hero->position().x, 15);

    const Ref<SceneObject> unnamed = Spawn(R"({"name": "Film", "components": [{"type": "TimelineDirector", "tracks": [
        {"type": "TransformTweenTrack", "name": "Move", "clips": [{"name": "Tween", "from": {"name": "from"}}]}]}]})");
    // The clip names its "from" but has no "to", so there is no name under which the end could be
    // bound. That is logged and does not throw.
    SetTrTweenValues(unnamed->Get<TimelineDirector>(), "Move", "Tween", start, end);
    EXPECT_THAT(Log::TakeLines(), ElementsAre(HasSubstr(" endName == 0 ")));
}

TEST_F(AnimationHelpersTest, AShotShowsTheCameraPutIntoIt) {
    const Ref<SceneObject> set = Instantiate(Content::Load<SceneObject>("animation/cameras"));
    const Ref<TimelineDirector> film = set->FindInChildren<TimelineDirector>();
    Bind(film, "Cam_Brain", set->FindChild("Main"));
    SetCamClip(film, "Cam_Brain", 1, set->FindChild("Side")->Get<VirtualCamera>());
    PlaceAtDeferred(film, 0.5f);
    Step();
    // Main is bound as the brain, so its own position shows which camera the shot uses. The place
    // is deferred, hence the step before.
    EXPECT_EQ(set->FindChild("Main")->position(), Vec3(50, 0, 0));
}

TEST_F(AnimationHelpersTest, CallbacksComeAfterTheWholeDuration) {
    const Ref<TimelineDirector> director = OpenTimeline("cutscene");
    // The director is stopped at its first note. The callback still comes after the full second,
    // so it follows the duration and not the playing, and the later notes are left out.
    probe->onNote = [&](const std::string&) { director->Stop(); };
    EXPECT_NEAR(SecondsUntilCallback([&](auto done) { return PlayAndOnComplete(director, done); }), 1, 0.02f);
    EXPECT_THAT(probe->notes, ElementsAre("begin"));

    const Ref<Animator> animator = OpenHero();
    EXPECT_NEAR(SecondsUntilCallback([&](auto done) { return PlayAndOnComplete(animator, "Hit", -1, 0, done); }), 2.4f,
                0.02f);
    EXPECT_EQ(SecondsUntilCallback([&](auto done) { return PlayAndOnComplete(animator, "Left", 0, 0, done); }), 0);
}

TEST_F(AnimationHelpersTest, AFrozenAnimatorKeepsItsPlace) {
    // A second of stepping must not move the arm from where the quarter of "Hit" put it.
    PlaceAt_AndSetSpeed0(OpenHero(), "Hit", 0.25f, -1);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(armX(), 3);
}

TEST_F(AnimationHelpersTest, ARowOfAnimatorsStartsOneByOneFromItsEnd) {
    const Animators row{OpenHero(), OpenHero()};
    Scheduler::Run(TriggerBackwards(row, "t_Hit", 0.5f));
    // The last animator starts at once and each one before it half a second later. After 0.4
    // seconds only row[1] has been triggered; after 0.6 row[0] has too.
    StepSeconds(0.4f);
    EXPECT_TRUE(row[0]->CurrentState().IsName("Idle") && row[1]->CurrentState().IsName("Hit"));
    StepSeconds(0.2f);
    EXPECT_TRUE(row[0]->CurrentState().IsName("Hit"));
}

TEST_F(AnimationHelpersTest, AClipAtSpeedZeroLeavesItsLastPoseAtOnce) {
    const Ref<Animator> animator = OpenHero();
    // At speed 0 the clip could not reach its end by playing, so the end pose is set directly and
    // the animator is switched off as after a normal end.
    PlayClip(animator, slide, 0);
    EXPECT_EQ(armX(), 30);
    EXPECT_FALSE(animator->enabled());
}

TEST_F(AnimationHelpersTest, AClipEndsOnTimeAndIsNotCutShortByAnEarlierOne) {
    const Ref<Animator> animator = OpenHero();
    PlayClip(animator, slide, 3);
    StepSeconds(0.5f);
    // The clip is three seconds long. At speed 3 the first play would end after one second; the
    // second, begun at 0.5 with speed 2, takes 1.5 seconds.
    PlayClip(animator, slide, 2);
    StepSeconds(1.4f);
    // After 1.4 seconds at speed 2 the clip is at 2.8 of 3 seconds, so the arm is at 28 of 30. The
    // end of the first play has passed by now and must not have switched the animator off.
    EXPECT_NEAR(armX(), 28, 0.4f);
    EXPECT_TRUE(animator->enabled());

    StepSeconds(0.2f);
    EXPECT_EQ(armX(), 30);
    EXPECT_FALSE(animator->enabled());

    PlayClip(animator, slide, 3);
    // The object goes while its clip is playing. Two seconds lead past the clip's end, where the
    // waiting code has to cope with an animator that no longer exists.
    hero->Destroy();
    StepSeconds(2);
}

}  // namespace
