/*
 * Checks easing curves, single tweens and sequences by advancing an engine and reading values,
 * positions and a log of notes. Note() builds callbacks that append to that log, so the order of
 * its entries is the order in which things finished. StepBy makes one frame of a chosen length,
 * which allows exact fractions of a tween.
 */
#include "platform/tween/Tween.h"

#include "platform/core/Enum.h"
#include "platform/time/Clock.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;

class TweenTest : public EngineTest {
protected:
    std::function<void()> Note(std::string what) {
        return [this, what] { notes.push_back(what); };
    }

    // Linear replaces the default ease-out, so distance is proportional to time. The starting
    // point is read when the move begins, not here.
    Tween MoveTo(float x, float seconds) { return Tweens::Move(hero, {x, 0, 0}, seconds).SetEase(Ease::Linear); }
    float x() const { return hero->position().x; }
    void StepBy(float seconds) { engine->Step(seconds); }

    Ref<SceneObject> hero = SceneObject::Create("Hero");
    std::vector<std::string> notes;
};

TEST(EaseTest, EveryCurveRunsFromZeroToOneWithoutAJump) {
    // Walks upward from Unset until a value has no name, so the enumerators must stay contiguous;
    // a gap would end the loop early and leave later curves unchecked.
    for (Ease ease = Ease::Unset; !EnumName(ease).empty(); ease = static_cast<Ease>(static_cast<int>(ease) + 1)) {
        for (int i = 0; i < 1000; ++i) {
            ASSERT_NEAR(Eased(ease, i / 1000.f), Eased(ease, (i + 1) / 1000.f), 0.02f) << EnumName(ease) << " at " << i;
        }
    }
    EXPECT_LT(Eased(Ease::InSine, 0.5f), 0.5f);
    EXPECT_GT(Eased(Ease::OutBack, 0.6f), 1.f);
}

TEST_F(TweenTest, EasesOutByDefaultAndEndsExactlyOnItsValue) {
    float value = 0.1f;
    const Tween tween = Tweens::To(
                            hero, [&] { return value; }, [&](float v) { value = v; }, 0.7f, 0.125f)
                            .OnComplete(Note("done"));
    // Half of 0.125 s, both exact in binary. The default curve gives 1 - (1 - 0.5)^2 = 0.75 there.
    StepBy(0.0625f);
    EXPECT_FLOAT_EQ(value, 0.1f + 0.6f * 0.75f);
    EXPECT_TRUE(notes.empty());

    Step(10);
    // Compared exactly: the end value has to be written as given, since start plus difference need
    // not round to 0.7f.
    EXPECT_EQ(value, 0.7f);
    EXPECT_THAT(notes, ElementsAre("done"));
    EXPECT_FALSE(tween.isActive());
}

TEST_F(TweenTest, OneLongFrameRunsTheStepsInOrderEachFromWhereTheLastEnded) {
    float atImpact = 0;
    Tweens::NewSequence()
        .Append(MoveTo(10, 0.02f))
        .AppendCallback([&] { atImpact = x(); })
        .AppendInterval(0.02f)
        .Append(MoveTo(0, 0.08f));
    // 0.02 s of moving, 0.02 s of waiting, and the remaining 0.02 s are a quarter of the move
    // back: 10 - 10 / 4 = 7.5. Had that move taken its start when it was created, x would be 0.
    StepBy(0.06f);
    EXPECT_EQ(atImpact, 10);
    EXPECT_NEAR(x(), 7.5f, 1e-3f);
}

TEST_F(TweenTest, JoinedAndInsertedPartsKeepTheirOwnTimes) {
    const Ref<SceneObject> other = SceneObject::Create("Other");
    // In seconds: first 0 to 1, second 1 to 2, joined 1 to 3 because Join shares the start of the
    // last appended part, inserted 0 to 0.5. The end callback is appended behind the longest part,
    // at 3, and comes after joined, which ends at the same moment.
    const Sequence sequence = Tweens::NewSequence()
                                  .Append(MoveTo(1, 1).OnComplete(Note("first")))
                                  .Append(MoveTo(2, 1).OnComplete(Note("second")))
                                  .Join(Tweens::MoveLocal(other, {1, 0, 0}, 2).OnComplete(Note("joined")))
                                  .AppendCallback(Note("end"))
                                  .Insert(0, Tweens::MoveLocal(other, {5, 0, 0}, 0.5f).OnComplete(Note("inserted")))
                                  .InsertCallback(2.5f, Note("at 2.5"));
    EXPECT_EQ(sequence.duration(), 3);
    StepSeconds(3.1f);
    EXPECT_THAT(notes, ElementsAre("inserted", "first", "second", "at 2.5", "joined", "end"));
}

TEST_F(TweenTest, OnlyRealTimeAndZeroLengthTweensGetAnywhereWhileTimeStandsStill) {
    Clock::SetTimeScale(0);
    MoveTo(1, 0.1f).OnComplete(Note("game time"));
    Tweens::MoveLocal(SceneObject::Create("Other"), {}, 0).OnComplete(Note("zero length"));
    Tweens::NewSequence().AppendInterval(0.1f).AppendCallback(Note("real time")).InRealTime();
    StepSeconds(1);
    EXPECT_THAT(notes, ElementsAre("zero length", "real time"));
    EXPECT_EQ(x(), 0);
}

TEST_F(TweenTest, ARotationMakesEveryFullTurn) {
    hero->SetLocalEulerAngles({0, 0, 10});
    // Angles are interpolated, not orientations: halfway is 10 + 555 = 565, read back as 205, and
    // the end is 1120, read back as 40. The shortest way round would turn only 30 degrees.
    Tweens::RotateLocalBy(hero, {0, 0, 1110}, 0.125f).SetEase(Ease::Linear);
    StepBy(0.0625f);
    EXPECT_NEAR(hero->localEulerAngles().z, 10 + 555 - 360, 0.01f);
    StepBy(0.0625f);
    EXPECT_NEAR(hero->localEulerAngles().z, 40, 0.01f);
}

TEST_F(TweenTest, EndsSilentlyOnceItsObjectIsDestroyed) {
    const Tween tween = MoveTo(1, 0.5f).OnComplete(Note("mid-move"));
    // Its move is over after 0.01 s, so destroying the hero ends a sequence that has only a wait
    // and a callback left.
    const Sequence sequence =
        Tweens::NewSequence().Append(MoveTo(1, 0.01f)).AppendInterval(0.5f).AppendCallback(Note("after the move"));
    Step(2);
    hero->Destroy();
    StepSeconds(1);
    EXPECT_TRUE(notes.empty());
    EXPECT_FALSE(tween.isActive() || sequence.isActive());
}

TEST_F(TweenTest, ACallbackMayKillItsSequenceAndStartAnother) {
    // Stored before a step is added, because the callback copies this handle to kill the sequence
    // that is running it.
    const Sequence sequence = Tweens::NewSequence();
    sequence
        .AppendCallback([=, this] {
            sequence.Kill();
            // Adds tweens while the engine is still in the middle of updating them.
            for (int i = 0; i < 50; ++i) MoveTo(3, 0);
        })
        .AppendCallback(Note("killed"));
    Step(2);
    sequence.Kill();
    Sequence().Kill();
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(x(), 3);
}

TEST_F(TweenTest, AFailingStepIsReportedOnceAndTheRestGoesOn) {
    Tweens::NewSequence()
        .AppendCallback([] { throw Error("callback"); })
        .Append(Tweens::To(
            hero, [] { return 0.f; }, [](float) { throw Error("setter"); }, 1, 0.2f))
        .AppendCallback(Note("end"));
    StepSeconds(0.5f);
    // One from the callback and one from the setter: the tween would last 0.2 s but stops at its
    // first error instead of reporting again in later frames.
    EXPECT_EQ(TakeErrors().size(), 2u);
    EXPECT_THAT(notes, ElementsAre("end"));
}

}  // namespace
