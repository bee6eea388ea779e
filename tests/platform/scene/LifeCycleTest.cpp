/*
 * Records the order in which components hear of their life and compares it line by line, for
 * scenes, copies, handles, pausing and failing callbacks, and also checks reparenting and falling
 * bodies. The Witness component writes a line to a diary in each callback, and Heard takes the
 * lines out, so a test drops the lines of its setup by calling it once. Loads and removals asked
 * for between frames are carried out in a later Step, while LoadNow has its scene in place on
 * return.
 */
#include "platform/content/TypeRegistry.h"
#include "platform/scene/Physics.h"
#include "platform/time/Clock.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

struct Diary {
    std::vector<std::string> lines;
};

std::vector<std::string> Heard() { return std::exchange(PerRun<Diary>().lines, {}); }

struct Witness : Behaviour {
    int rank = 0;
    bool throws = false;
    FIELDS(rank, throws)

    void Note(const std::string& what) {
        // The line is written before the throw, so a failing callback still shows in the diary.
        PerRun<Diary>().lines.push_back(what + " " + object().name);
        if (throws) throw Error("no " + what);
    }
    int order() const override { return rank; }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnQuit() override { Note("quit"); }
};

struct LifeCycleTest : EngineTest {
    LifeCycleTest() {
        TypeRegistry::current().Add<Witness>("Witness");
        // B comes first in the text but A has the lower rank, so a diary with A before B shows
        // that rank decides and not the place in the file.
        Content::Define("scenes/Two", R"({"objects": [{"name": "B", "components": [{"type": "Witness"}]},
                                                       {"name": "A", "components": [{"type": "Witness", "rank": -1}]}]})");
        Content::Define("scenes/One", R"({"objects": [{"name": "C", "components": [{"type": "Witness"}]}]})");
    }
};

TEST_F(LifeCycleTest, ASceneIsCreatedEnabledAnnouncedAndStartedBeforeItsLoadIsDone) {
    std::shared_ptr<SceneLoad> load;
    // The listener writes "late" if the load already counts as done, so finding the scene's name
    // in the list shows that the announcement came first.
    Scenes::loaded().Add([&](Scene& scene) { PerRun<Diary>().lines.push_back(load->isDone ? "late" : scene.name); });
    // Loads once, in the first frame, and the condition keeps later frames from loading again. The
    // scene itself comes in with the second step.
    engine->On(Phase::Input, [&] { load = load ? load : Scenes::Load("Two"); });

    Step();
    EXPECT_THAT(Heard(), IsEmpty());
    Step();
    EXPECT_TRUE(load->isDone);
    EXPECT_THAT(Heard(), ElementsAre("create A", "create B", "enable A", "enable B", "Two", "start A", "start B",
                                     "update A", "update B"));
}

TEST_F(LifeCycleTest, TheFirstInOrderHearsOfPauseAndQuitLastAndTimeStandsStillWhilePaused) {
    Scenes::LoadNow("Two");
    Heard();
    engine->SetPaused(true);
    Step(2);
    EXPECT_EQ(Clock::time(), 0);
    engine->Quit();
    engine->Quit();
    EXPECT_THAT(Heard(), ElementsAre("pause B", "pause A", "quit B", "quit A"));
}

TEST_F(LifeCycleTest, UnloadLoadUnloadInOnePassLeavesExactlyOneNewCopy) {
    const Ref<Scene> old = Scenes::LoadNow("One");
    Heard();
    EXPECT_TRUE(Scenes::Unload("One"));
    const auto load = Scenes::Load("One");
    // The old copy is already on its way out and the new one is not there yet, so this call has
    // nothing to unload.
    EXPECT_FALSE(Scenes::Unload("One"));
    Step();

    EXPECT_THAT(Heard(), ElementsAre("disable C", "destroy C", "create C", "enable C", "start C", "update C"));
    EXPECT_FALSE(old);
    EXPECT_EQ(Scenes::Find("One"), load->scene);
    EXPECT_EQ(Scenes::CountObjects(), 1);
}

TEST_F(LifeCycleTest, ASingleLoadWaitsForItsLeaveAndThenReplacesTheOtherScenes) {
    Scenes::LoadNow("Two");
    const auto load = Scenes::Load("One", LoadMode::Single);
    // While held back, the load must leave the old scene in place.
    load->allowActivation = false;
    Step(3);
    EXPECT_TRUE(Scenes::Find("Two"));

    load->allowActivation = true;
    Step();
    EXPECT_FALSE(Scenes::Find("Two"));
    EXPECT_EQ(Scenes::active()->name, "One");
}

TEST_F(LifeCycleTest, AMissingSceneIsReportedAndHoldsUpNoOther) {
    const auto missing = Scenes::Load("Nowhere");
    const auto next = Scenes::Load("One");
    Step();
    EXPECT_FALSE(missing->isDone);
    EXPECT_TRUE(next->isDone);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot load the scene \"Nowhere\"")));
}

TEST_F(LifeCycleTest, ACopyUnderAnInactiveParentHearsNothingUntilItIsMovedOut) {
    const auto shelf = Spawn(R"({"name": "Shelf", "active": false})");
    Content::Define("thing", R"({"name": "T", "components": [{"type": "Witness"}]})");
    const auto used = Instantiate(Content::Load<SceneObject>("thing"), shelf);
    // This copy is destroyed before it was ever active, so it must not hear of its end either.
    Instantiate(Content::Load<SceneObject>("thing"), shelf)->Destroy();
    Step();
    EXPECT_THAT(Heard(), IsEmpty());

    used->SetParent(nullptr);
    used->SetParent(shelf);
    used->SetParent(nullptr);
    Step();
    // Create and start come once although the object moves out twice, while enable and disable
    // follow each move.
    EXPECT_THAT(Heard(), ElementsAre("create T", "enable T", "disable T", "enable T", "start T", "update T"));
}

TEST_F(LifeCycleTest, AHandleHoldsToTheEndOfTheFrameAndNeverFindsALaterObject) {
    const auto parent = Spawn(R"({"name": "P", "children": [{"name": "C", "components": [{"type": "Witness"}]}]})");
    const Ref<Witness> witness = parent->FindInChildren<Witness>();
    parent->Destroy();
    parent->Destroy();
    witness->object().Destroy();
    EXPECT_TRUE(witness);

    Step();
    EXPECT_EQ(std::ranges::count(Heard(), "destroy C"), 1);
    // New objects might take over the place of a destroyed one, and the old handles must not lead
    // to them.
    for (int i = 0; i < 8; ++i) SceneObject::Create("Newcomer");
    EXPECT_FALSE(parent);
    // The error comes from the dead handle, since throws is false and Note would not raise one
    // itself.
    EXPECT_THROW(witness->Note("ghost"), Error);
    EXPECT_THROW(Ref<SceneObject>()->Destroy(), Error);
}

TEST_F(LifeCycleTest, AThrowingCallbackIsLoggedWithItsPathAndTheFrameGoesOn) {
    const auto root = Spawn(R"({"name": "Root", "children": [{"name": "Bad", "components": [{"type": "Witness"}]},
                                                             {"name": "Good", "components": [{"type": "Witness"}]}]})");
    Step();
    Heard();
    const Ref<Witness> bad = root->FindInChildren<Witness>();
    bad->throws = true;
    Step();
    // Reset so that the callbacks at the end of the test do not throw as well.
    bad->throws = false;

    EXPECT_THAT(Heard(), ElementsAre("update Bad", "update Good"));
    EXPECT_THAT(TakeErrors(), ElementsAre("error: no update [Root/Bad:Witness]"));
}

TEST_F(LifeCycleTest, ReparentingCanKeepThePlaceInTheWorld) {
    const auto arm = Spawn(R"({"name": "Arm", "position": [10, 0, 0], "rotation": [0, 90, 0], "scale": 2})");
    const auto hand = Spawn(R"({"name": "Hand", "position": [14, 0, 0]})");
    hand->SetParent(arm, Keep::World);
    // The hand lies 4 along x from the arm. The arm's quarter turn about y makes that its local z,
    // and its scale of 2 halves the 4 to 2.
    EXPECT_TRUE(Math::Approximately(hand->localPosition(), Vec3(0, 0, 2)));
    EXPECT_TRUE(Math::Approximately(hand->worldScale(), Vec3(1)));

    arm->SetLocalEulerAngles({0, 0, 0});
    // With the turn gone, the local 2 along z times the scale of 2 puts the hand 4 along z from
    // the arm.
    EXPECT_TRUE(Math::Approximately(hand->position(), Vec3(10, 0, 4)));
    EXPECT_THROW(arm->SetParent(hand), Error);
}

TEST_F(LifeCycleTest, ABodyFallsInGameTimeEvenWithAFixedStepOfZero) {
    const auto stone = Spawn(R"({"name": "Stone", "components": [{"type": "RigidBody", "gravity": [0, -10, 0]}]})");
    Clock::SetFixedDeltaTime(0);
    StepSeconds(1);
    // Half of 10 times one second squared is 5. The tolerance is narrow: moving by the already
    // increased speed in 60 equal steps would give 5.08 and fail.
    EXPECT_NEAR(stone->position().y, -5, 0.05);

    stone->Get<RigidBody>()->Sleep();
    StepSeconds(1);
    EXPECT_NEAR(stone->position().y, -5, 0.05);
}

}  // namespace
