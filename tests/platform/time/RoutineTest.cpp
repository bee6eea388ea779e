/*
 * Drives routines, delayed calls and actions from another thread by stepping an engine and
 * comparing counters. CountFrames is the common probe: Scheduler::Run and StartRoutine run it up
 * to its first co_await at once, so its count is one ahead of the frames stepped. The lambdas
 * write to test locals by reference, so those must outlive the steps that run them.
 */
#include <thread>

#include "platform/time/Clock.h"
#include "platform/time/Dispatcher.h"
#include "platform/time/Scheduler.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using RoutineTest = EngineTest;

struct Tally : Behaviour {
    int count = 0;
};

Routine CountFrames(int* count) {
    for (;; co_await NextFrame()) ++*count;
}

TEST_F(RoutineTest, ATinyWaitEndsInTheNextFrameButNotWhileGameTimeStandsStill) {
    int64_t begun = 0, ended = 0;
    engine->On(Phase::Update, [&] {
        if (begun != 0) return;
        begun = Clock::frame();
        Scheduler::CallDelayed(1e-8f, [&] { ended = Clock::frame(); });
    });
    Step(3);
    EXPECT_EQ(ended, begun + 1);

    Clock::SetTimeScale(0);
    bool game = false, real = false;
    int frames = 0;
    Scheduler::CallDelayed(1e-8f, [&] { game = true; });
    Scheduler::CallDelayed(
        0.1f, [&] { real = true; }, Segment::RealTime);
    Scheduler::Run(CountFrames(&frames));
    Step(10);
    EXPECT_FALSE(game);
    EXPECT_TRUE(real);
    // One count at Run and one for each of the ten steps; NextFrame does not wait for game time.
    EXPECT_EQ(frames, 11);

    Clock::SetTimeScale(0.01f);
    Step();
    EXPECT_TRUE(game);
}

TEST_F(RoutineTest, ADelayedCallReachesWhatItPinnedAfterThatWasDestroyed) {
    const auto root = Spawn(R"({"name": "Root", "children": [{"name": "Host"}, {"name": "Neighbour"}]})");
    const Ref<Tally> host = root->FindChild("Host")->Add<Tally>();
    const Ref<Tally> neighbour = root->FindChild("Neighbour")->Add<Tally>();
    int seen = 0;
    // The pin on host keeps its destroyed sibling reachable until the call has run: neighbour
    // already tests false, yet the callback can still count on it. Afterwards the same access
    // throws.
    Scheduler::CallDelayed(
        0.1f, [&] { seen = ++neighbour->count; }, Segment::GameTime, host->pin());
    root->Destroy();

    Step();
    EXPECT_FALSE(neighbour);
    StepSeconds(0.2f);
    EXPECT_EQ(seen, 1);
    EXPECT_THROW(++neighbour->count, Error);
}

TEST_F(RoutineTest, ABehavioursRoutinesEndWithDeactivationAndTheSchedulersDoNot) {
    const Ref<Tally> tally = SceneObject::Create("Host")->Add<Tally>();
    int scheduled = 0;
    const RoutineHandle own = tally->StartRoutine(CountFrames(&tally->count));
    Scheduler::Run(CountFrames(&scheduled));
    Step();
    tally->object().SetActive(false);
    tally->object().SetActive(true);
    Step();

    // One at the start and one in the first step; reactivation does not bring the routine back.
    EXPECT_EQ(tally->count, 2);
    EXPECT_EQ(scheduled, 3);
    EXPECT_FALSE(own.isRunning());
}

TEST_F(RoutineTest, StoppingIsSafeOnAnyHandleEvenFromInside) {
    RoutineHandle handle;
    handle.Stop();
    int steps = 0;
    // State comes in as parameters, which the coroutine frame copies; captures would die with the
    // temporary lambda.
    handle = Scheduler::Run([](RoutineHandle* self, int* steps) -> Routine {
        // Lets Run return and fill the handle first; without this wait, self would still point at
        // an empty one.
        co_await NextFrame();
        self->Stop();
        // Stop does not cut the running body short: CountFrames makes its first count, and nothing
        // resumes after that.
        co_await CountFrames(steps);
    }(&handle, &steps));
    Step(5);
    handle.Stop();
    EXPECT_EQ(steps, 1);
}

TEST_F(RoutineTest, AnErrorInAnAwaitedRoutineEndsItsCallerAndNoOther) {
    bool reached = false;
    int frames = 0;
    Scheduler::Run([](bool* afterError) -> Routine {
        co_await []() -> Routine {
            co_await NextFrame();
            throw Error("broken");
        }();
        *afterError = true;
    }(&reached));
    Scheduler::Run(CountFrames(&frames));
    Step(2);

    EXPECT_FALSE(reached);
    EXPECT_EQ(frames, 3);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(RoutineTest, ActionsFromAnotherThreadRunInOrderOnTheMainThread) {
    std::vector<int> order;
    std::thread([&] {
        for (int i : {1, 2}) Dispatcher::Enqueue([&order, i] { order.push_back(i); });
    }).join();
    // After the join both actions are queued, but they run only in the next step.
    EXPECT_TRUE(order.empty());
    Step();
    EXPECT_THAT(order, ElementsAre(1, 2));
}

}  // namespace
