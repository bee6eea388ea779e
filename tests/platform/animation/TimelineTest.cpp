/*
 * Plays, scrubs, pauses and loops timelines on rigs, and judges them by the notes a probe
 * collects, the hero's place, the arm's pose and a lamp. A test opens a rig first, which sets the
 * director and the inherited references. It then either lets the director play through stepped
 * frames or sets the time by hand and evaluates.
 */
#include "platform/animation/Timeline.h"

#include "platform/animation/Animator.h"
#include "platform/animation/RigTest.h"
#include "platform/time/Clock.h"

namespace {

using testing::ElementsAre;

class TimelineTest : public RigTest {
protected:
    // Opening again points root, hero, probe and director at a fresh copy.
    void OpenTimeline(const std::string& name) {
        Open(name);
        director = root->Get<TimelineDirector>();
    }

    // The deferred evaluation shows its result after the step, so the three calls belong together
    // in this order.
    void ScrubTo(double seconds) {
        director->SetTime(seconds);
        director->EvaluateDeferred();
        Step();
    }

    bool isLampOn() const { return root->FindChild("Lamp")->activeSelf(); }

    Ref<TimelineDirector> director;
};

TEST_F(TimelineTest, PlaysEveryKindOfTrackThenRewindsAndLeavesThingsAsTheyAre) {
    OpenTimeline("cutscene");
    // Noting the stop in the same list proves that it comes after the last signal.
    director->stopped.Add([&] { probe->Note("stopped"); });
    director->Play();

    StepSeconds(0.3f);
    EXPECT_TRUE(isLampOn());

    Step(27);
    EXPECT_FALSE(isLampOn());
    EXPECT_NEAR(hero->position().x, 50, 4);

    StepSeconds(1);
    EXPECT_THAT(probe->notes, ElementsAre("begin", "middle", "end", "stopped"));
    EXPECT_TRUE(isLampOn());
    EXPECT_EQ(hero->position().x, 100);
    // The director rewinds, but the hero stays at 100 where the track left it.
    EXPECT_EQ(director->time(), 0);

    director->Resume();
    EXPECT_FALSE(director->isPlaying());
}

TEST_F(TimelineTest, SignalsComeOnlyFromPlayingAndOnceDespitePauses) {
    OpenTimeline("cutscene");
    // These jumps cross signals in both directions and must note nothing; playing from 0.45 then
    // passes just "middle" and "end".
    ScrubTo(0.9);
    ScrubTo(0.45);
    director->Play();
    Step(6);
    director->Pause();
    Step(60);
    EXPECT_THAT(probe->notes, ElementsAre("middle"));

    director->Resume();
    Step(60);
    EXPECT_THAT(probe->notes, ElementsAre("middle", "end"));
}

TEST_F(TimelineTest, ALoopPassesItsSignalsEachLapAndASignalMayStopIt) {
    OpenTimeline("cutscene");
    director->atEnd = TimelineEnd::Loop;
    probe->onNote = [&](const std::string&) {
        // Five notes are one lap of three and two of the next, so the director is stopped from
        // inside a signal's own handler.
        if (probe->notes.size() == 5) director->Stop();
    };
    director->Play();
    StepSeconds(4);
    EXPECT_THAT(probe->notes, ElementsAre("begin", "middle", "end", "begin", "middle"));
}

TEST_F(TimelineTest, FreezesWithGameTimeUnlessItRunsInRealTime) {
    OpenTimeline("cutscene");
    Clock::SetTimeScale(0);
    director->Play();
    StepSeconds(2);
    // Time stands at 0, where "begin" lies, so that one signal still comes.
    EXPECT_THAT(probe->notes, ElementsAre("begin"));

    director->realTime = true;
    StepSeconds(2);
    EXPECT_THAT(probe->notes, ElementsAre("begin", "middle", "end"));
}

TEST_F(TimelineTest, OverridesTheAnimatorOnlyWhileItIsScrubbed) {
    OpenTimeline("dash");
    hero->Get<Animator>()->Play("Left");
    ScrubTo(1);
    EXPECT_EQ(armX(), -10) << "an unbound track is skipped";

    director->tracks.at(0)->target = hero;
    ScrubTo(1);
    EXPECT_EQ(armX(), 10);

    director->SetTime(99);
    // Evaluate applies the pose at once, and a time past the end gives the end's pose. The
    // override outlasts one step; at the second the animator's -10 returns.
    director->Evaluate();
    EXPECT_EQ(armX(), 40);
    Step();
    EXPECT_EQ(armX(), 40);
    Step();
    EXPECT_EQ(armX(), -10);
}

TEST_F(TimelineTest, ClipsFadeOverTheAnimatorAndIntoEachOther) {
    OpenTimeline("mixed");
    hero->Get<Animator>()->Play("Left");
    // The times at .5 alternate between plain poses and half fades: 1.5 gives (-10 + 20) / 2 = 5,
    // and 5.5 gives (40 - 10) / 2 = 15 as the animator returns.
    for (const auto& [time, x] :
         {std::pair{0.5, -10.f}, {1.5, 5}, {2.5, 20}, {3.5, 30}, {4.5, 40}, {5.5, 15}, {6, -10}}) {
        ScrubTo(time);
        EXPECT_NEAR(armX(), x, 1e-3f) << "at " << time;
    }
}

TEST_F(TimelineTest, AnExposedReferenceIsReplacedForOneCopyOnly) {
    OpenTimeline("cutscene");
    const Ref<SceneObject> marker = SceneObject::Create("Marker");
    marker->SetPosition({-8, 0, 0});
    director->SetReferenceValue("Player_Move.Tween.to", marker);
    ScrubTo(1);
    EXPECT_EQ(hero->position().x, -8);

    // A second copy moves to 100 again, so the replacement stayed with the first director and did
    // not reach the shared content.
    OpenTimeline("cutscene");
    ScrubTo(1);
    EXPECT_EQ(hero->position().x, 100);
}

}  // namespace
