/*
 * Runs the fight's triggers in a booted game and judges them by the entities that exist after
 * stepped time. The tests create entities with a view, attach triggers through the TrigEnt service
 * or directly in contexts().trig, and let Step or StepSeconds move the systems on. The spawner
 * test also executes a spawning system by hand between its steps. A finished trigger is an entity
 * too, so some tests count what is left in contexts().trig.
 */
#include "base/wiring/EntityParams.h"
#include "base/wiring/GameObjProvider.h"
#include "fight/FlowTest.h"
#include "fight/triggers/Actions.h"

namespace {

struct Triggers : FlowTest {
    Triggers() { Boot(); }

    // Looks the id up afresh, so a test can ask about an entity that may already be destroyed
    // without touching a reference to it.
    static bool exists(int id) { return game().GetEntityWithId(id) != nullptr; }
};

TEST_F(Triggers, ALifetimeCountsOnlyUnpausedGameTimeAndGoesWithItsEntity) {
    GameEntity& effect = CreateWithView(EntIds::Empty);
    const int id = effect.id().Value;
    TrigEntity& trigger = contexts().Services.TrigEnt->Lifetime(contexts(), 1, effect);
    StepSeconds(0.5f);

    // Neither the paused second nor the one at time scale 0 may count. The lifetime has used 0.5 +
    // 0.4 = 0.9 of its 1 second when the entity is checked.
    trigger.isTrigger_Check_Paused(true);
    StepSeconds(1);
    trigger.isTrigger_Check_Paused(false);
    contexts().Services.Time->timeScale(0);
    StepSeconds(1);
    contexts().Services.Time->timeScale(1);
    StepSeconds(0.4f);
    EXPECT_TRUE(exists(id));

    // Now 1.1 seconds are counted, so the entity is gone and its trigger entity with it.
    StepSeconds(0.2f);
    EXPECT_FALSE(exists(id));
    EXPECT_EQ(contexts().trig.count(), 0);
}

TEST_F(Triggers, ASpawnTimerSpawnsAtOnceAndThenAtEachIntervalUpToItsCount) {
    EntConfig_SObj recipe;
    recipe._entId = EntIds::Coin001;
    GameEntity& spawner = CreateWithView(EntIds::Empty, {1, 2, 3});
    const Group<GameEntity>& spawned = game().GetGroup(GameMatcher::Of<CoinsComponent, ViewComponent>());
    contexts().Services.TrigEnt->SpawnTimer(contexts(), spawner, /*count=*/3, /*intervalSec=*/1, recipe);

    // The first coin does not wait for an interval: one exists at 0.5 s and two at 1.5 s. By 5.5 s
    // an unlimited timer would have made six, but the count holds it at three.
    StepSeconds(0.5f);
    ASSERT_EQ(spawned.count(), 1);
    EXPECT_EQ(spawned.begin()->tr().Value->PosWorld(), Vec3(1, 2, 3));
    StepSeconds(1);
    EXPECT_EQ(spawned.count(), 2);
    StepSeconds(4);
    EXPECT_EQ(spawned.count(), 3);
    EXPECT_EQ(contexts().trig.count(), 0);

    // The timer has already gone, so it is the spawner itself that takes its coins along.
    spawner.isDestroy(true);
    Step();
    EXPECT_TRUE(spawned.empty());
}

TEST_F(Triggers, AChargeFollowsItsTimerAndAnInstantOneIsFull) {
    GameEntity& charged = CreateWithView(EntIds::Empty);
    contexts().Services.TrigEnt->RecreateChargeTimer(contexts(), charged, /*totalSec=*/2, /*secPassed=*/0);
    StepSeconds(0.5f);
    // 0.5 of 2 seconds is a quarter; the tolerance allows for time that passes in whole frames.
    EXPECT_NEAR(charged.charge_Progress01().Value, 0.25f, 0.01f);

    // This replaces the charge still running. A total of zero leaves no fraction to work out, and
    // the progress must come out as 1.
    contexts().Services.TrigEnt->RecreateChargeTimer(contexts(), charged, /*totalSec=*/0, /*secPassed=*/0);
    Step();
    EXPECT_EQ(charged.charge_Progress01().Value, 1);
}

TEST_F(Triggers, ADistanceTriggerFiresOnceWithinRangeForAllItsSubscribers) {
    GameEntity& walker = CreateWithView(EntIds::Empty, {3, 4.1f, 0});
    TrigEntity& trigger = contexts().trig.CreateEntity();
    // GE is read with the limit on the left: the trigger fires while 5 >= distance. The walker
    // starts at (3, 4.1), about 5.08 away, and later moves to (3, 4), exactly 5, which counts as
    // within range.
    trigger.AddTrigger_Distance(5, walker.id().Value, CreateWithView(EntIds::Empty).id().Value, CompareOp::GE);
    std::vector<int> victims;
    for (int i = 0; i < 2; ++i) {
        victims.push_back(CreateWithView(EntIds::Empty).id().Value);
        TrigEntity& subscriber = contexts().trig.CreateEntity();
        subscriber.AddTrigger_Activated_Subscribe(trigger.id().Value);
        subscriber.AddTrigger_Action_FlagDestroyGameEnt(victims.back());
    }
    Step();
    EXPECT_TRUE(std::ranges::all_of(victims, exists));

    walker.tr().Value->PosWorld({3, 4, 0});
    Step();
    EXPECT_TRUE(std::ranges::none_of(victims, exists));
    // The walker stays in range for three more steps, which must not raise the count again.
    Step(3);
    EXPECT_EQ(trigger.trigger_Activated_Count().Value, 1);
}

TEST_F(Triggers, ASpawnerRearmsItsTimerAndDressesEachSpawnUntilItsCountIsUsedUp) {
    EntConfig_SObj recipe;
    recipe._entId = EntIds::Coin001;
    GameEntity& spawner = CreateWithView(EntIds::Empty);
    spawner.AddSpawner_EntConfig(recipe);
    // Two spawns are allowed and none is used yet.
    spawner.AddSpawner_Count(2, 0);
    // Only the name is stored here; the object it stands for is registered under the same name in
    // the GameObjProvider on the spawner's view.
    spawner.AddSpawner_EntAction_FromGameObjProvider("Dresser");
    spawner.view().GameObj->Add<GameObjProvider>()->Set("Dresser", Spawn(R"({"name": "Dresser", "components": [
        {"type": "EntAction_EntParamApply_MBeh", "_entParam": {"type": "EntParam_Hp_SObj", "_hp": 7}}]})"));
    TrigEntity& trigger = contexts().trig.CreateEntity();
    trigger.AddTrigger_Timer(0.9f, 0);
    trigger.AddTrigger_Action_Spawner(spawner.id().Value);

    Trigger_Action_Spawner_System spawning(contexts());
    // A coin gets into this group only once the dresser has given it Hp, so an undressed spawn
    // would not be counted.
    const Group<GameEntity>& dressed = game().GetGroup(GameMatcher::Of<CoinsComponent, HpComponent>());
    // After 1 s the 0.9 s timer has run out and one coin is there. Another 0.5 s is too short for
    // the rearmed timer, the next 0.5 s is enough, and the last second adds nothing because both
    // spawns are used up.
    for (const auto& [seconds, count] : {std::pair{1.f, 1}, {0.5f, 1}, {0.5f, 2}, {1.f, 2}}) {
        StepSeconds(seconds);
        Execute(spawning);
        EXPECT_EQ(dressed.count(), count);
    }
}

}  // namespace
