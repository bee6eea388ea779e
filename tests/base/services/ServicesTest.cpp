/*
 * Tests the time scale service on a bare engine and the helper service in a booted game. The time
 * tests mix pauses, direct scales and gradual shifts, and step frames to see which of them wins.
 * The helper tests put entities or values into the contexts, call a query or an action, and read
 * its answer or the changed state.
 */
#include "base/services/HelperService.h"
#include "base/services/TimeService.h"
#include "support/GameTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class TimeScale : public EngineTest {
protected:
    TimeScale() { Step(); }

    // Made anew for each test and not taken from the registry, so no pause reason or shift is left
    // over from another test.
    EngineTimeService time;
};

TEST_F(TimeScale, APauseHoldsUntilEachReasonIsTakenBack) {
    time.timeScale(0.5f);
    time.Pause(true, "A");
    // The same reason given twice has to be taken back twice: after the first release the scale is
    // still 0, and only the second brings back the 0.5 set before the pause.
    time.Pause(true, "A");
    time.Pause(false, "A");
    // Taking back a reason that was not given is reported and leaves the pause as it is.
    time.Pause(false, "B");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No such pause reason: B")));
    EXPECT_EQ(time.timeScale(), 0);
    time.Pause(false, "A");
    EXPECT_EQ(time.timeScale(), 0.5f);
}

TEST_F(TimeScale, WhatIsAskedForDuringAPauseOnlyTakesEffectAfterIt) {
    const std::function<void()> requests[] = {[&] { time.timeScale(0.25f); }, [&] { time.ShiftTimeScale(0.25f, 1); },
                                              [&] { time.ShiftTimeScaleInSec(0.25f, 1); }};
    for (const auto& request : requests) {
        time.timeScale(1);
        // A shift towards 0.5 is under way when the pause begins. The request made during the
        // pause must replace it as well.
        time.ShiftTimeScale(0.5f, 1);
        time.Pause(true, "A");
        request();
        Step(5);
        EXPECT_EQ(time.timeScale(), 0);
        time.Pause(false, "A");
        Step();
        // One step after the pause the scale is already 0.25, for the shifts too. At a rate of 1 a
        // second the way down from 1 would take 0.75 seconds, so a shift asked for in a pause is
        // not played out after it.
        EXPECT_EQ(time.timeScale(), 0.25f);
    }
}

TEST_F(TimeScale, ShiftsRunInRealTimeEndExactlyAndGiveWayToANewScale) {
    time.timeScale(0.01f);
    time.ShiftTimeScale(1, 5);
    // The second argument of ShiftTimeScale is a rate per second, and five steps bring six moves,
    // hence the factor 6. Starting from 0.01 shows that the moves are not slowed by the scale they
    // change.
    Step(5);
    EXPECT_NEAR(time.timeScale(), 0.01f + 6 * 5 * kFrameSeconds, 1e-5);
    Step(7);
    EXPECT_EQ(time.timeScale(), 1);

    time.ShiftTimeScaleInSec(0, 1);
    // Here the argument is the whole duration. With the extra move, 29 steps make 30 moves, half
    // of the second; the 32 that follow run past the end, where the scale must stop at exactly 0.
    Step(29);
    EXPECT_NEAR(time.timeScale(), 0.5f, 1e-5);
    Step(32);
    EXPECT_EQ(time.timeScale(), 0);

    time.ShiftTimeScaleInSec(1, 1);
    // Setting a scale directly ends the running shift, which would otherwise carry the value on
    // towards 1.
    time.timeScale(0.3f);
    Step(5);
    EXPECT_EQ(time.timeScale(), 0.3f);
}

class Helper : public GameTest {
protected:
    Helper() { Boot(); }

    static IHelperService& helper() { return *registry().Helper; }
};

TEST_F(Helper, TheEnemyQueriesCopeWithoutAnEnemy) {
    // The id -1 stands for no current enemy. The queries must answer null or false to it.
    game().ReplaceEnemy_Cur(-1);
    EXPECT_EQ(helper().GetCurEnemyEnt(contexts()), nullptr);
    EXPECT_EQ(helper().GetPrevEnemyEnt(contexts()), nullptr);
    EXPECT_FALSE(helper().IsEnemy_CurType(contexts(), EnemyTypeIds::Boss));
    EXPECT_FALSE(helper().IsCurFightMode(contexts(), FightModeIds::Fall));

    game().ReplaceEnemy_Cur(CreateWithView(EntIds::Enemy_Boss001).id().Value);
    EXPECT_TRUE(helper().IsEnemy_CurType(contexts(), EnemyTypeIds::Boss));
    EXPECT_TRUE(helper().IsCurFightMode(contexts(), FightModeIds::Fall));
    EXPECT_FALSE(helper().IsCurFightMode(contexts(), FightModeIds::Stand));
}

TEST_F(Helper, IndicesWrapAndAnEmptyListHasNone) {
    using enum ConvertIOnOutOfBounds;
    // Each row holds the rule, the index asked for, the count and the expected result. Circular
    // wraps 5 of 5 to 0, while KeepCur answers -1 to an index out of range, not the current one.
    // Random_NotSame can be checked exactly because the current index is 0: of two entries only 1
    // is left, and a single entry has to be repeated.
    for (const auto& [rule, askI, count, index] : {std::tuple{Circular, 5, 5, 0},
                                                   {Circular, 3, 0, -1},
                                                   {KeepCur, 5, 5, -1},
                                                   {KeepCur, 4, 5, 4},
                                                   {Random_NotSame, 7, 1, 0},
                                                   {Random_NotSame, 7, 2, 1},
                                                   {Random_NotSame, 7, 0, -1}}) {
        EXPECT_EQ(HelperService::ConvertI(contexts(), /*curI=*/0, askI, count, rule), index) << askI << " of " << count;
    }
    staticPlayer().ReplaceLevel_CurI(7);
    // Level 7 with three skins gives 7 % 3 = 1. With no skins the index stays at 0 and does not
    // become -1.
    for (const auto& [count, skinI] : {std::pair{3, 1}, {0, 0}}) {
        state().ReplaceGameSkin_Count(count);
        helper().RefreshSkinI(contexts());
        EXPECT_EQ(state().gameSkin_Index().Value, skinI);
    }
}

TEST_F(Helper, TheLooksGoRound) {
    // The last look leads back to the first, and so does one that is not in the list.
    for (const auto& [from, to] :
         {std::pair<std::string, std::string>{ResIds::Res_Player_Arvend, ResIds::Res_Player_Girl},
          {ResIds::Res_Player_Minotaur, ResIds::Res_Player_Arvend},
          {"Unknown", ResIds::Res_Player_Arvend}}) {
        staticPlayer().ReplacePlayer_ViewRes(from);
        helper().SwitchPlayerGender(contexts());
        EXPECT_EQ(staticPlayer().player_ViewRes().Value, to);
    }
}

TEST_F(Helper, PickupsAppearAtTheirPlaceAndOutliveTheActiveScene) {
    // An empty scene is made active and later unloaded, so pickups that had been placed in it
    // would disappear with it.
    Scenes::SetActive(LoadScene("Level", R"({"objects": []})"));
    helper().SpawnCoins002(contexts(), {1, 2, 3}, 12);
    const GameEntity& part = helper().SpawnTrophyPart(contexts(), {4, 5, 6}, "Cup_1");
    // Ids are given out in order and the coins were spawned just before the part, so theirs is one
    // lower.
    const GameEntity& coins = *game().GetEntityWithId(part.id().Value - 1);
    Scenes::Unload("Level");
    Step(2);

    EXPECT_EQ(coins.coins().Value, 12);
    EXPECT_EQ(coins.view().GameObj->name, "Coin002");
    EXPECT_EQ(coins.view().GameObj->position(), Vec3(1, 2, 3));
    EXPECT_EQ(part.view_ResId().Value, "Cup_1");
    EXPECT_EQ(part.tr_PosLocal().Value, Vec3(4, 5, 6));
    EXPECT_EQ(state().trophies_PartsCollected().Value, 1);
    EXPECT_TRUE(state().isTrophies_PartCollected());
}

TEST_F(Helper, TheClosestEntityIsALivingEnemy) {
    const Vec3 hero = helper().GetCurPlayerEnt(contexts())->tr().Value->PosWorld();
    // The dead enemy is nearest at distance 1 and must be passed over. Of the living ones at 3 and
    // 2, the latter wins. The hero is in the searched group too, at distance 0, and must not be
    // found.
    CreateWithView(EntIds::Enemy001, hero + Vec3(1, 0, 0)).isDead(true);
    CreateWithView(EntIds::Enemy001, hero + Vec3(3, 0, 0));
    GameEntity& nearest = CreateWithView(EntIds::Enemy001, hero + Vec3(0, 2, 0));
    EXPECT_EQ(
        registry().Helper.As<HelperService>()->FindClosestEntToPlayer(contexts(), game().GetGroup(GameMatcher::Tr())),
        &nearest);
}

}  // namespace
