/*
 * Checks how an attempt ends: by a win, a skip, a death, a jump to another level or a reload, and
 * what each does to level, score, purse, save and reports. The fixture starts play with a hero who
 * cannot move, and the tests then issue the ending's commands themselves. Endings run over several
 * seconds, so the tests step through time and often interrupt them midway. Coins collected in a
 * level are kept apart from the banked ones until the ending settles them.
 */
#include "fight/EntityLookups.h"
#include "fight/FlowTest.h"
#include "fight/flow/Outcome.h"
#include "fight/flow/Session.h"
#include "meta/Upgrades.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Keeps the scores it is sent, so an empty list proves that no loss was completed.
struct RecordingLeaderboard : Object, ILeaderboardService {
    std::vector<int> scores;

    void Show_Ui() override {}
    void Send_BestScore(int score) override { scores.push_back(score); }
};

// A session has begun, and the hero is kept from ever reaching his enemy.
struct Outcome : FlowTest {
    Outcome() {
        // The speed is set before the boot, so that the hero never has a chance to move.
        config()._player_Speed = 0;
        Boot();
        contexts().Services.Leaderboard = leaderboard;
        StartPlay();
    }

    // As after the battle has begun: the hero is no longer held above the enemy.
    void Die() {
        state().ReplaceCheck_TimescalePoint(false);
        CurHero(contexts()).isDead(true);
        // The command goes with the mark on the hero, and the step lets both be handled in one
        // pass.
        commands().PlayerDied(contexts(), "");
        Step();
    }
    void Revive() {
        commands().GameContinue_Begin(contexts());
        Step();
    }
    static int levelI() { return staticPlayer().level_CurI().Value; }

    RecordingLeaderboard leaderboard;
};

TEST_F(Outcome, TwoStartsInOnePassOpenOneSessionAndARestartReplacesIt) {
    Utils::ReloadCurLevel(contexts());
    // The reload must be over before the reports are emptied, so that only the starts below are
    // counted.
    FinishReload();
    (void)kits::TakeEvents();
    commands().GameStart_Begin(contexts());
    StartPlay();
    EXPECT_THAT(TakeReported("level_start"), SizeIs(1));
    EXPECT_EQ(staticPlayer().player_State().Value, PlayerState::Fall);

    // The mark has to be taken before the restart, as it stands for the session that is current
    // now.
    const SessionMark first = SessionMark::Now(contexts());
    commands().GameRestart_Begin(contexts());
    Step();
    EXPECT_TRUE(first.hasEnded());
    // Still one session: the old one is gone rather than joined by a second.
    EXPECT_EQ(game().GetGroup(GameMatcher::GameSession()).count(), 1);
}

TEST_F(Outcome, AWinWaitsForTheVictoryWindowThenBanksThePurseAndKeepsTheScore) {
    staticPlayer().ReplaceScore(7);
    state().ReplaceCoins_CollectedInThisLevel(12);
    commands().GameWin_Begin(contexts());
    ASSERT_TRUE(StepUntil([] { return node() == "Victory"; }, 2));

    // A pause in the window's name holds up the ending. Three seconds go by and nothing is banked.
    contexts().Services.Time->Pause(true, "Victory");
    StepSeconds(3);
    EXPECT_EQ(coins(), 0);
    // The purse doubles while the window is open, and the later amount is the one banked and
    // reported. The 12 must not have been fixed at the moment of the win.
    state().ReplaceCoins_CollectedInThisLevel(24);
    contexts().Services.Time->Pause(false, "Victory");
    StepSeconds(1.5f);

    EXPECT_EQ(coins(), 24);
    EXPECT_EQ(state().coins_CollectedInThisLevel().Value, 0);
    EXPECT_THAT(TakeReported("level_completed"), OnceWith("coins_plus", "24"));
    EXPECT_EQ(staticPlayer().score().Value, 7);
    EXPECT_EQ(levelI(), 1);
    EXPECT_TRUE(Scenes::Find("Level_B"));
    EXPECT_FALSE(Scenes::Find("Level_A"));
}

TEST_F(Outcome, TheSaveHoldsAWonOrSkippedLevelAsWonAtOnceAndALossAsLost) {
    // Reads the save itself, level index and coins, which may be ahead of the running game.
    const auto saved = [] { return std::pair(Prefs::GetInt("Level_CurI"), Prefs::GetInt("Rubies")); };
    state().ReplaceCoins_CollectedInThisLevel(12);
    commands().GameWin_Begin(contexts());
    ASSERT_TRUE(StepUntil([] { return node() == "Victory"; }, 2));
    contexts().Services.Time->Pause(true, "Victory");
    // The save already has the next level and the 12 coins, although the window is open and the
    // ending has not run.
    EXPECT_EQ(saved(), std::pair(1, 12));

    // A jump is a loss, even from the victory window.
    Utils::GoToLevelI(contexts(), 3);
    // The loss overwrites what the win had saved: the level is 3 and the 12 coins are gone.
    EXPECT_EQ(saved(), std::pair(3, 0));
    // The pause was taken by hand and has to be lifted for the reload to finish.
    contexts().Services.Time->Pause(false, "Victory");
    FinishReload();
    EXPECT_EQ(levelI(), 3);
    EXPECT_EQ(coins(), 0);

    StartPlay();
    state().ReplaceCoins_CollectedInThisLevel(5);
    // A skip is saved like a win, with the next level and the 5 coins kept.
    Utils::GoToNextLevel(contexts(), /*isSkip=*/true);
    EXPECT_EQ(saved(), std::pair(4, 5));
    FinishReload();
    EXPECT_EQ(levelI(), 4);
    EXPECT_EQ(coins(), 5);
}

TEST_F(Outcome, AWinInTheArenaIsLeftToTheArenasOwnEnding) {
    // A chest as the previous enemy marks the win as one in the arena.
    game().ReplaceEnemy_Prev(CreateWithView(EntIds::Enemy_Chest001).id().Value);
    commands().GameWin_Begin(contexts());
    StepSeconds(3);
    EXPECT_TRUE(state().isGameWin_Running());

    // Three seconds ended nothing, so only this command completes the win.
    commands().GameWin_End(contexts());
    StepSeconds(1.5f);
    EXPECT_EQ(levelI(), 1);
}

TEST_F(Outcome, ASkipDuringTheEndingAdvancesOnlyOnce) {
    // During the finish animation, before the fade, and during the fade.
    for (const float secondsAfterWin : {0.5f, 1.25f, 1.75f}) {
        SCOPED_TRACE(secondsAfterWin);
        const int before = levelI();
        commands().GameWin_Begin(contexts());
        StepSeconds(secondsAfterWin);
        Utils::GoToNextLevel(contexts(), /*isSkip=*/true);
        // Long enough for the interrupted ending to run out. If it were still alive, it would
        // advance the level a second time.
        StepSeconds(3);

        EXPECT_EQ(levelI(), before + 1);
        // Reports count stages from 1, so a skip from index 0 is stage 1.
        EXPECT_THAT(TakeReported("level_skip"), OnceWith("stage_number", std::to_string(before + 1).c_str()));
        EXPECT_FALSE(state().isGameWin_Running());
        StartPlay();
    }
}

TEST_F(Outcome, TheFirstDeathOffersAReviveAndTheSecondLosesScoreAndPurse) {
    staticPlayer().ReplaceScore(9);
    state().ReplaceCoins_CollectedInThisLevel(5);
    // Together with the one from Die this makes two deaths in one pass. They must count as one, or
    // the revive would already be used up.
    commands().PlayerDied(contexts(), "in the same pass");
    Die();
    StepSeconds(2);
    EXPECT_EQ(node(), "Revive");
    EXPECT_THAT(leaderboard.scores, IsEmpty());

    Revive();
    EXPECT_EQ(node(), "Game");
    EXPECT_FALSE(CurHero(contexts()).isDead());
    EXPECT_TRUE(state().input_PowerBar_On().Value);
    EXPECT_EQ(contexts().Services.Time->timeScale(), config().TimeScale_Reach());
    const float landY = GetViewPart(CurEnemy(contexts()), "LandPoint")->position().y;
    const float reachY = GetViewPart(CurEnemy(contexts()), "TimescalePoint")->position().y;
    // The hero comes back at 70 percent of the way up from the landing point to the reach point;
    // were they 100 apart, he would hang 70 above the lower one.
    EXPECT_NEAR(CurHero(contexts()).tr().Value->PosWorld().y, landY + 0.7f * (reachY - landY), 0.01f);

    contexts().Services.Time->timeScale(1);
    Die();
    StepSeconds(1.5f);
    EXPECT_THAT(leaderboard.scores, ElementsAre(9));
    EXPECT_THAT(TakeReported("level_failed"), OnceWith("stage_number", "1"));
    EXPECT_EQ(staticPlayer().score().Value, 0);
    EXPECT_EQ(game().score_Best().Value, 9);
    // The sum is zero only if the coins were neither banked nor left in the purse.
    EXPECT_EQ(coins() + state().coins_CollectedInThisLevel().Value, 0);
    EXPECT_EQ(levelI(), 0);

    // A new attempt has its own revive, so its first death offers one again.
    StartPlay();
    Die();
    EXPECT_EQ(node(), "Revive");
}

TEST_F(Outcome, AReviveInTheArenaGivesTheTurnToTheHero) {
    game().ReplaceEnemy_Cur(CreateWithView(EntIds::Enemy_MegaBoss001, {0, -300, 0}).id().Value);
    state().ReplaceTurn(Turn::MegaBoss);
    Die();
    Revive();

    EXPECT_EQ(state().turn().Value, Turn::Player);
    EXPECT_EQ(staticPlayer().player_State().Value, PlayerState::Stand);
    // In the arena the hero returns standing at the giant's own height, not hanging above it.
    EXPECT_EQ(CurHero(contexts()).tr().Value->PosWorld().y, -300);
}

TEST_F(Outcome, ADeathFromAnEarlierAttemptDoesNotEndTheNextOne) {
    // The second death starts a loss that takes time to complete, and the reload comes before it
    // is done.
    Die();
    Die();
    Utils::ReloadCurLevel(contexts());
    FinishReload();
    StartPlay();
    // Longer than the old loss would have needed, so it would show up here.
    StepSeconds(2);

    EXPECT_TRUE(state().game_Active().Value);
    EXPECT_THAT(leaderboard.scores, IsEmpty());
}

TEST_F(Outcome, ALossWithoutAnEnemyIsStillReportedAndReloads) {
    // No entity has the id -1, so the report must do without an enemy's data.
    game().ReplaceEnemy_Cur(-1);
    Utils::GoToLevelI(contexts(), 3);
    FinishReload();

    EXPECT_THAT(TakeReported("level_failed"), OnceWith("stage_number", "1"));
    EXPECT_TRUE(Scenes::Find("Level_B"));
}

TEST_F(Outcome, ALossDrawsAnUnlockedHelmetOnlyIfAskedTo) {
    // With one unlocked helmet the draw can only give index 3, which tells it from the untouched
    // 0.
    state().ReplaceUnlockedHelmets(MakeSharedList<int>({3}));
    for (const bool isRandom : {false, true}) {
        state().ReplaceIsRandomHelmet(isRandom);
        commands().GameLose_Begin(contexts());
        StepSeconds(1.5f);
        EXPECT_EQ(PlayerEquipment(contexts(), Equip_Group::Head).equip_VisualLevelI().Value, isRandom ? 3 : 0);
    }
    EXPECT_THAT(leaderboard.scores, SizeIs(2));
}

}  // namespace
