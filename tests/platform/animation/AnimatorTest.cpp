/*
 * Plays clips and state machines on the rigs of RigTest and checks poses, events and reported
 * errors. ClipTest samples curves directly or opens a rig made for one case, while AnimatorTest
 * opens the same rig for each test and drives its animator. Advance moves one animator on by the
 * given seconds, whereas Step and StepSeconds run whole frames. The poses are mostly read from
 * armX() and the events from the probe's notes.
 */
#include "platform/animation/Animator.h"

#include "platform/animation/RigTest.h"
#include "platform/graphics/Renderer.h"
#include "platform/time/Clock.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

Ref<AnimationClip> Clip(const std::string& name) { return Content::Load<AnimationClip>("animation/rigs/" + name); }

class ClipTest : public RigTest {};

TEST_F(ClipTest, ASmoothCurveNeverOvershootsAndAJumpWaitsForItsKey) {
    const ClipCurve& curve = Clip("hops")->curves.at(0);
    // Sampled every 0.01 s over the first two seconds. The values may never fall, so a curve that
    // swung past a key and came back would be caught.
    for (int i = 0; i < 200; ++i) ASSERT_LE(curve.At(i / 100.f, false).x, curve.At((i + 1) / 100.f, false).x) << i;
    EXPECT_GT(curve.At(1.01f, false).x - curve.At(0.99f, false).x, 0.02f) << "it must not halt at a key on its way";
    // The jump has its key at 3 s: just before it the old value 10 still holds in full, with no
    // blending towards 0.
    EXPECT_EQ(curve.At(2.99f, false).x, 10);
    EXPECT_EQ(curve.At(3, false).x, 0);
}

TEST_F(ClipTest, ALoopFlowsThroughItsSeam) {
    const Ref<AnimationClip> clip = Clip("swing");
    const auto at = [&](double seconds) { return clip->curves.at(0).At(clip->TimeAfter(seconds), true).x; };
    // The 0.1 s around the seam at 4 s must cover the same distance as the 0.1 s around 2 s, in
    // the other direction. A curve that halted at its ends would cover less.
    EXPECT_NEAR(at(4.05) - at(3.95), at(1.95) - at(2.05), 1e-4f);
}

// A loaded curve keeps the speeds at its keys; a bare copy of its keys works them out at each sample.
TEST_F(ClipTest, KeptKeySpeedsGiveTheSameCurve) {
    for (const char* name : {"hops", "swing"}) {
        for (const ClipCurve& loaded : Clip(name)->curves) {
            ClipCurve bare;
            bare.keys = loaded.keys;
            const float end = loaded.keys.back().time;
            // Runs from just before zero to just past the last key, so that times outside the keys
            // are compared too, with and without looping.
            for (int i = -2; i <= 202; ++i) {
                const float time = end * static_cast<float>(i) / 200;
                for (const bool loops : {false, true}) {
                    // Exact equality is meant: both ways must do the same arithmetic, not merely
                    // come close.
                    ASSERT_EQ(loaded.At(time, loops), bare.At(time, loops)) << name << " at " << time;
                }
            }
        }
    }
}

TEST_F(ClipTest, DrivesTransformsMaterialsAndFields) {
    Open("everyKind");
    const Ref<SceneObject> hand = hero->FindChild("Arm/Hand");
    hero->Get<Animator>()->Advance(0.75f);
    EXPECT_EQ(hero->localScale(), Vec3(2.5f));
    EXPECT_NEAR(hero->localEulerAngles().y, 300, 0.01f);
    EXPECT_EQ(hero->FindInChildren<Renderer>()->OwnMaterial()->color, (Color{0.75f, 0, 0, 1}));
    EXPECT_EQ(probe->number, 6);
    EXPECT_EQ(probe->count, 3);
    EXPECT_EQ(probe->colour, (Color{0, 0.75f, 0, 1}));
    EXPECT_TRUE(hand->activeSelf() && !probe->flag) << "switches wait for their key";

    // The clip still has curves for the probe. With the probe destroyed, the frames that follow
    // must leave those out and go on with the rest.
    probe->object().Destroy();
    Step();
    // Without root motion the clip may no longer turn the hero itself, but it still switches off
    // the hand.
    hero->Get<Animator>()->rootMotion = false;
    const Quat before = hero->localRotation();
    StepSeconds(1);
    EXPECT_FALSE(hand->activeSelf());
    EXPECT_EQ(hero->localRotation(), before);
}

TEST_F(ClipTest, WhatAHierarchyLacksIsReportedOnceAndTheRestPlays) {
    Open("misspelt");
    // Three frames play the faulty clip, yet the missing property and the missing child are each
    // reported once.
    Step(3);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("size"), HasSubstr("Leg")));
    EXPECT_EQ(hero->FindChild("Arm")->localScale(), Vec3(2));
}

TEST_F(ClipTest, KeysOutOfOrderAreRefused) {
    // The second key lies before the first. The clip is turned down when it is loaded, not when it
    // is first sampled.
    Content::Define("bad", R"({"type": "AnimationClip",
                               "curves": [{"property": "scale", "keys": [{"time": 1}, {"time": 0}]}]})");
    EXPECT_THROW(static_cast<void>(Content::Load<AnimationClip>("bad")), ContentError);
}

class AnimatorTest : public RigTest {
protected:
    AnimatorTest() {
        Open("hero");
        animator = hero->Get<Animator>();
    }

    bool IsIn(const char* state) { return animator->CurrentState().IsName(state); }

    Ref<Animator> animator;
};

TEST_F(AnimatorTest, ATriggerPlaysItsStateOnceAndThenTheDesignedPoseReturns) {
    animator->SetTrigger(AnimHash("t_Hit"));
    // Takes up the trigger without letting time pass, so that the second that follows counts
    // entirely within Hit.
    animator->Advance(0);
    animator->Advance(1);
    EXPECT_TRUE(IsIn("Hit"));
    EXPECT_FLOAT_EQ(armX(), 5);
    EXPECT_THAT(probe->notes, ElementsAre("Begin"));

    // Long enough for Hit to end, with its later event raised on the way. The arm then returns to
    // the place it has in the rig, not to the last pose of the clip.
    StepSeconds(4);
    EXPECT_TRUE(IsIn("Idle"));
    EXPECT_THAT(probe->notes, ElementsAre("Begin", "Strike"));
    EXPECT_EQ(hero->FindChild("Arm")->localPosition(), Vec3(0, 5, 0));
}

TEST_F(AnimatorTest, ATriggerWaitsForTheOtherConditionsUnlessItIsReset) {
    animator->SetTrigger("t_Hit");
    animator->ResetTrigger("t_Hit");
    animator->SetTrigger("t_Jump");
    // The reset trigger has no effect, and t_Jump alone is not enough, since its transition also
    // asks for i_Attack.
    Step(2);
    EXPECT_TRUE(IsIn("Idle") && !animator->IsInTransition());

    // The trigger set earlier is still waiting and takes effect as soon as the number fits. The
    // transition lasts 0.5 s, so after 0.25 s it is half done and the arm is midway between 0 and
    // 10.
    animator->SetInteger("i_Attack", 2);
    animator->Advance(0);
    animator->Advance(0.25f);
    EXPECT_TRUE(IsIn("Idle"));
    EXPECT_EQ(animator->CurrentTransition().normalizedTime, 0.5f);
    EXPECT_EQ(armX(), 5);

    animator->Advance(0.25f);
    EXPECT_TRUE(IsIn("Right") && !animator->IsInTransition());
}

TEST_F(AnimatorTest, AnInterruptedCrossFadeGoesOnFromThePoseItShowed) {
    animator->Play("Left");
    animator->CrossFadeInFixedTime("Right", 1);
    animator->Advance(0.75f);
    // Three quarters of the way from Left at -10 to Right at 10: -10 + 0.75 * 20 = 5.
    EXPECT_EQ(armX(), 5);

    // The new fade starts from the 5 on show, not from the 10 of the state being left. Half a
    // second later it is midway between 5 and -10, at -2.5.
    animator->CrossFadeInFixedTime("Left", 1);
    animator->Advance(0);
    EXPECT_EQ(armX(), 5);
    animator->Advance(0.5f);
    EXPECT_EQ(armX(), -2.5f);
}

TEST_F(AnimatorTest, ANormalizedCrossFadeCountsLengthsOfTheStateItLeavesWhoseEventsFallSilent) {
    animator->Play("Hit", 0, 0.4f);
    // The 0.5 is half the length of Hit, not half a second. The fade is still running at 0.59 s
    // and over at 0.61 s, which fits a Hit of 1.2 s.
    animator->CrossFade("Right", 0.5f);
    animator->Advance(0.59f);
    EXPECT_TRUE(animator->IsInTransition());
    animator->Advance(0.02f);
    EXPECT_TRUE(IsIn("Right"));
    // Hit moved on during the fade, but a state that is being left raises no more events.
    EXPECT_TRUE(probe->notes.empty());
}

TEST_F(AnimatorTest, ALoopRaisesItsEventOnEveryLapAndAHandlerMayChangeTheState) {
    animator->Play("Walk");
    animator->Advance(0.7f);
    EXPECT_EQ(probe->notes.size(), 3u);

    probe->notes.clear();
    probe->onNote = [&](const std::string& note) {
        // The nested Advance raises Begin through this same handler; without the check each note
        // would start Hit again.
        if (note != "Step") return;
        animator->Play("Hit");
        animator->Advance(0);
    };
    animator->Advance(0.25f);
    // Walk is left in the middle of its Advance and adds nothing after Begin.
    EXPECT_THAT(probe->notes, ElementsAre("Step", "Begin"));
}

TEST_F(AnimatorTest, ALayerOverridesOnlyWhatItsClipAnimates) {
    animator->Play("Left");
    // Wave belongs to another layer, so playing it does not end Left. The arm keeps the -10 of
    // Left, and only the hand follows Wave. Asking for Wave in layer 0 is an error.
    animator->Play("Wave");
    Step();
    EXPECT_EQ(armX(), -10);
    EXPECT_NEAR(hero->FindChild("Arm/Hand")->localEulerAngles().y, 90, 0.01f);
    EXPECT_THROW(animator->Play("Wave", 0), Error);
}

TEST_F(AnimatorTest, DeactivationResetsItButWhatItIsToldWhileInactiveHolds) {
    animator->Play("Left");
    hero->SetActive(false);
    // The state falls back at the moment of deactivation, not at the next activation.
    EXPECT_TRUE(IsIn("Idle"));

    // An order given while the object is inactive must outlast its activation instead of being
    // reset with it.
    animator->Play("Right");
    hero->SetActive(true);
    Step();
    EXPECT_EQ(armX(), 10);
}

TEST_F(AnimatorTest, StandsStillWithGameTimeOrWhenStopped) {
    Clock::SetTimeScale(0);
    animator->Play("Hit");
    Step(5);
    EXPECT_EQ(armX(), 0);

    // In real time the zero time scale no longer holds the animator, so what keeps it still now is
    // StopPlayback alone.
    animator->realTime = true;
    animator->StopPlayback();
    Step(5);
    EXPECT_EQ(armX(), 0);
    animator->StartPlayback();
    Step(6);
    // Hit moves the arm by 5 in its first second, so 0.5 is a tenth of a second, the time of these
    // six frames. None of the frames before have counted.
    EXPECT_NEAR(armX(), 0.5f, 1e-4f);
}

TEST_F(AnimatorTest, ASingleClipStandsInForTheStateMachineUntilItEnds) {
    animator->Play("Left");
    const ClipPlayback first = animator->PlayClip(Clip("hops"));
    const ClipPlayback second = animator->PlayClip(Clip("slide"));
    // The second clip has already taken over, and ending the first through its old handle must not
    // stop it.
    first.End();
    second.SetSpeed(2);
    // At double speed one second covers two seconds of the clip.
    second.Advance(1);
    EXPECT_FLOAT_EQ(armX(), 20);

    // With the clip ended the state machine shows again, still in the state Left that was played
    // before.
    second.End();
    Step();
    EXPECT_EQ(armX(), -10);
}

}  // namespace
