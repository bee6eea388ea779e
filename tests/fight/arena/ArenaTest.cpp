/*
 * Plays the arena level through taps and checks how blows and dodges pass the turn between the
 * hero and the giant, with the chest as the last enemy. The fixture has already spent one perfect
 * tap on the first enemy, so a test begins with the giant current and the bar on. A tap only
 * starts an exchange, so most steps wait for the bar before they read turn and hit points.
 */
#include "fight/FightTest.h"
#include "platform/time/Clock.h"

using enum HitResult;

class ArenaFightTest : public FightTest {
protected:
    // The perfect tap on the last planet must not turn into a dash at the giant.
    ArenaFightTest() {
        Play(kArena);
        Tap(Perfect);
        AwaitBar();
    }

    static GameEntity& giant() { return ChainEnemy(1); }
    static GameEntity& chest() { return ChainEnemy(2); }
};

TEST_F(ArenaFightTest, ARegularBlowPassesTheTurnAndADodgeWinsItBack) {
    EXPECT_EQ(giant().hp().Value, 4);
    EXPECT_EQ(Clock::timeScale(), 1);
    const Vec3 place = CurHero(contexts()).tr().Value->PosWorld();

    Tap(Regular);
    AwaitBar();
    EXPECT_EQ(giant().hp().Value, 3);
    EXPECT_EQ(turn(), Turn::MegaBoss);
    EXPECT_EQ(Clock::timeScale(), 0);
    EXPECT_EQ(CurHero(contexts()).tr().Value->PosWorld(), place);

    // On the giant's turn the same tap counts as a dodge: hit points stay at 3 and only the turn
    // changes.
    Tap(Regular);
    AwaitBar();
    EXPECT_EQ(turn(), Turn::Player);
    EXPECT_EQ(giant().hp().Value, 3) << "a dodge is no blow";
    EXPECT_FALSE(CurHero(contexts()).isDead());
}

TEST_F(ArenaFightTest, AMissedDodgeKillsAndTheReviveGivesTheTurnBack) {
    Tap(Regular);
    Tap(Miss);
    Revive();
    EXPECT_EQ(turn(), Turn::Player);
    // The first blow left the giant 3 of its 4 hit points, and this single one takes them all.
    Tap(Perfect);
    Await([] { return giant().isDead(); }, "the kill");
}

TEST_F(ArenaFightTest, AMissedBlowIsAnsweredWithoutAChanceToDodge) {
    Tap(Miss);
    // Waiting for either event lets a wrongly shown bar fail the next check at once instead of
    // running out the wait.
    Await([] { return CurHero(contexts()).isDead() || isBarOn(); }, "the attack");
    EXPECT_FALSE(isBarOn());
    EXPECT_EQ(turn(), Turn::Player);
}

TEST_F(ArenaFightTest, PerfectBlowsKeepTheTurnAndTheChestEndsTheLevel) {
    Tap(Perfect);
    AwaitBar();
    EXPECT_EQ(turn(), Turn::Player);
    Tap(Perfect);
    AwaitBar();
    EXPECT_TRUE(giant().dead_HitInfo().IsPerfect);
    ASSERT_EQ(&CurEnemy(contexts()), &chest());
    EXPECT_EQ(chest().view().GameObj->position().y, heroY());

    for (const HitResult zone : {Perfect, Regular}) Tap(zone);
    AwaitBar();
    EXPECT_EQ(chest().hp().Value, 1);
    Tap(Regular);
    AwaitNode(UiNodeIds::Victory);
    AwaitNewHero();
    EXPECT_EQ(staticPlayer().level_CurI().Value, 2);
}

TEST_F(ArenaFightTest, AMissAgainstTheChestTurnsTheBarOnAgainOnEitherTurn) {
    for (int i = 0; i < 2; ++i) Tap(Perfect);
    // Only a pointer that swings beyond the zones can miss a chest.
    bar()._pointerAngle->Cmd()._angleLeft = 120;
    // An undefined tap keeps the turn and the bar. The regular tap that ends the first pass hands
    // the turn over, which is why the second pass expects MegaBoss.
    for (const Turn whose : {Turn::Player, Turn::MegaBoss}) {
        Tap(Undefined);
        EXPECT_EQ(turn(), whose);
        EXPECT_TRUE(isBarOn());
        Tap(Regular);
    }
}
