/*
 * Plays whole fights by touch: Play starts a level, Tap answers the bar with a chosen zone, and
 * the Await helpers wait for the outcome. A Regular tap strikes one enemy, a Perfect one carries
 * on into the next or hits a boss in a series, and a Miss costs the hero his life. The tests then
 * compare what is left: hit points and killers, the hero's state and height, the level index. The
 * last two end the session around a tap to show that nothing of it reaches the next one.
 */
#include "fight/FightTest.h"
#include "platform/animation/Timeline.h"
#include "platform/time/Clock.h"

using enum HitResult;

class FallFightTest : public FightTest {
protected:
    // One enemy stands ahead of the boss in this chain, so a single Regular tap clears the way and
    // the next bar belongs to the boss.
    void PlayToBoss() {
        Play(kBoss);
        Tap(Regular);
        AwaitBar();
    }
};

TEST_F(FallFightTest, ARegularTapKillsAPlanetAndTheHeroFallsOn) {
    Play(kPlanets);
    // Taken before the tap, because CurEnemy gives the next planet once this one is dead and the
    // hero falls on.
    const GameEntity& planet = CurEnemy(contexts());
    Tap(Regular);
    EXPECT_FALSE(isBarOn());
    EXPECT_EQ(heroState(), PlayerState::Hit);

    Await([&] { return planet.isDead(); }, "the kill");
    EXPECT_NEAR(heroY(), HeightOf("LandPoint"), 2);
    EXPECT_FALSE(planet.dead_HitInfo().IsPerfect);
    EXPECT_EQ(planet.dead_KillerId().Id_GameEnt, CurHero(contexts()).id().Value);
    EXPECT_EQ(heroState(), PlayerState::Fall);

    AwaitBar();
    EXPECT_EQ(&CurEnemy(contexts()), &ChainEnemy(1));
}

// Without the entity that holds the needle's value, the tap is refused by name and play goes on.
TEST_F(FallFightTest, ATapWithoutTheInputEntityIsANamedErrorAndNoCrash) {
    Play(kPlanets);
    AwaitBar();
    mover().IsMoving = false;
    state().isInput(false);
    contexts().Services.CmdEnt->Input_Player_TouchDown(contexts());
    Step();
    // A single matcher in ElementsAre also demands that the tap raised one error and no more.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("GameState has no entity with Input")));

    Step(5);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(FallFightTest, APerfectTapCarriesOnThroughTheNextPlanet) {
    Play(kPlanets);
    Tap(Perfect);
    Await([] { return heroState() == PlayerState::SuperHit; }, "the long dash");
    // The flag is up during the dash, yet the first planet's death does not count as perfect. The
    // second one does, and by then the flag is down again.
    EXPECT_TRUE(CurHero(contexts()).state_Perfect().Value);
    EXPECT_FALSE(ChainEnemy(0).dead_HitInfo().IsPerfect);

    Await([] { return ChainEnemy(1).isDead(); }, "the second kill");
    EXPECT_TRUE(ChainEnemy(1).dead_HitInfo().IsPerfect);
    EXPECT_EQ(ChainEnemy(1).dead_Type().Value, "Explode");
    EXPECT_FALSE(CurHero(contexts()).state_Perfect().Value);
    EXPECT_LT(Clock::timeScale(), 0.1f);

    AwaitBar();
    EXPECT_EQ(&CurEnemy(contexts()), &ChainEnemy(2));
}

TEST_F(FallFightTest, EachDashOfASeriesSwingsAnewAndTheLastIsPerfect) {
    // Set before the level starts, so that the boss has enough hit points for a series: the first
    // dash takes 3, which the wait for 7 catches, and the whole series takes 9 and leaves 1.
    config()._enemy_Boss_Hp = 10;
    PlayToBoss();
    Tap(Perfect);
    const Ref<TimelineDirector> swing =
        GetViewPart(CurHero(contexts()), "Anim_HitRegular_Fall")->Get<TimelineDirector>();
    Await([] { return CurEnemy(contexts()).hp().Value == 7 && heroState() == PlayerState::Hit; }, "the second dash");
    // The dashes share one director, so a time this small shows that it was started again and not
    // left running from the first dash.
    EXPECT_LT(swing->time(), 0.5);

    Await([] { return heroState() == PlayerState::SuperHit; }, "the last dash");
    AwaitBar();
    EXPECT_EQ(CurEnemy(contexts()).hp().Value, 1);
    EXPECT_FLOAT_EQ(heroY(), ReturnPoint(contexts(), CurHero(contexts()), CurEnemy(contexts())).y);
}

TEST_F(FallFightTest, ALongDashIntoABossBeginsTheFightWithIt) {
    Play(kBoss);
    // This one tap kills the planet in front and takes 3 of the boss's 4 hit points, which is why
    // a second tap is enough to win.
    Tap(Perfect);
    AwaitBar();
    EXPECT_TRUE(ChainEnemy(1).isEnemy_Focused());
    EXPECT_EQ(ChainEnemy(1).hp().Value, 1);
    Tap(Perfect);
    AwaitNode(UiNodeIds::Victory);
}

TEST_F(FallFightTest, TheFirstDeathOffersAReviveAndTheSecondEndsTheAttempt) {
    Play(kPlanets);
    Tap(Miss);
    EXPECT_EQ(heroState(), PlayerState::Loose);
    AwaitNode(UiNodeIds::Revive);
    EXPECT_TRUE(CurHero(contexts()).isDead());
    EXPECT_NEAR(heroY(), HeightOf("LandPoint"), 0.01f);

    Revive();
    Tap(Regular);
    Tap(Miss);
    // The Regular tap has killed the first planet, so the second miss happens at the next one. The
    // level then starts over from its first planet with the index still 0.
    EXPECT_EQ(&CurEnemy(contexts()), &ChainEnemy(1));
    AwaitNewHero();
    EXPECT_EQ(state().game_ResultPrev().Value, Game_Result::Lose);
    EXPECT_EQ(staticPlayer().level_CurI().Value, 0);
    EXPECT_EQ(&CurEnemy(contexts()), &ChainEnemy(0));
}

TEST_F(FallFightTest, WithoutATapTheHeroSinksIntoAMiss) {
    Play(kPlanets);
    Await([] { return !isBarOn(); }, "the end of the chance");
    // The chance runs out while the hero is still 70 * 0.35 = 24.5 units above the landing point.
    EXPECT_NEAR(heroY(), HeightOf("LandPoint") + 70 * 0.35f, 0.1f);
    AwaitNode(UiNodeIds::Revive);
    EXPECT_EQ(Clock::timeScale(), 1);
    EXPECT_FALSE(CurEnemy(contexts()).isDead());
}

TEST_F(FallFightTest, AClearedLevelIsWonAndTheNextOneCanBePlayed) {
    Play(kPlanets);
    // Four planets fall to three taps: one to the Regular, two to the first Perfect, and the last
    // to the second Perfect, which has no further planet to reach.
    for (const HitResult zone : {Regular, Perfect, Perfect}) Tap(zone);
    AwaitNode(UiNodeIds::Victory);
    EXPECT_GT(staticPlayer().score().Value, 0);

    AwaitNewHero();
    EXPECT_EQ(staticPlayer().level_CurI().Value, 1);
    Start();
    AwaitBar();
    EXPECT_EQ(CurEnemy(contexts()).scene_Child().Parent, "Arena");
}

TEST_F(FallFightTest, ABossGrowsStrongerWithEachBlowUntilItFalls) {
    PlayToBoss();
    const float power = CurEnemy(contexts()).power().Value;
    for (int i = 0; i < 3; ++i) Tap(Regular);
    AwaitBar();
    // Three blows raise the power by a tenth each, and 1.1 * 1.1 * 1.1 = 1.331.
    EXPECT_FLOAT_EQ(game().enemy_CurPower().Value, power * 1.331f);
    EXPECT_EQ(CurEnemy(contexts()).bossHands_StepI().Value, 3);

    Tap(Regular);
    AwaitNode(UiNodeIds::Victory);
    EXPECT_FALSE(CurHero(contexts()).isDead());
}

TEST_F(FallFightTest, AfterAMissAndAReviveTheBlowThatKillsTheBossSparesTheHero) {
    PlayToBoss();
    Tap(Regular);
    Tap(Miss);
    EXPECT_NE(heroState(), PlayerState::Loose) << "the hands kill him, not a fall";
    Revive();
    // The blow and the miss have each moved the hands on by one step, and the revive does not set
    // them back.
    EXPECT_EQ(CurEnemy(contexts()).bossHands_StepI().Value, 2);

    // One blow landed before the miss, so three more make up the four that this boss takes.
    for (int i = 0; i < 3; ++i) Tap(Regular);
    AwaitNode(UiNodeIds::Victory);
    EXPECT_FALSE(CurHero(contexts()).isDead());
    AwaitNewHero();
    EXPECT_EQ(staticPlayer().level_CurI().Value, 3);
}

TEST_F(FallFightTest, EnemiesThatVanishOnDeathCountAsDead) {
    Play(kPlanets);
    for (int i = 0; i < 4; ++i) ChainEnemy(i).isDead_DontDestroy(false);
    for (const HitResult zone : {Regular, Perfect, Regular}) Tap(zone);
    AwaitNode(UiNodeIds::Victory);
}

// A restart changes the session but keeps the scenes, so nothing else would stop the sequence.
TEST_F(FallFightTest, ADashDoesNothingOnceItsSessionHasEnded) {
    for (const HitResult zone : {Regular, Perfect, Miss}) {
        Restart();
        Play(kPlanets);
        Tap(zone);
        // The restart follows the tap at once, and the three seconds after it give a leftover dash
        // time to kill someone or bring back the bar.
        contexts().Services.CmdEnt->GameRestart_Begin(contexts());
        StepSeconds(3);
        EXPECT_EQ(&CurEnemy(contexts()), &ChainEnemy(0));
        EXPECT_FALSE(CurEnemy(contexts()).isDead());
        EXPECT_FALSE(CurHero(contexts()).isDead());
        EXPECT_FALSE(isBarOn());
    }
}

TEST_F(FallFightTest, AReloadInThePassOfATapLeavesTheNewLevelAtRest) {
    Play(kPlanets);
    // No step separates the reload from the touch, so one pass has to deal with both.
    contexts().Services.CmdEnt->GameRestore_Begin(contexts());
    Touch();
    StepSeconds(3);
    EXPECT_EQ(heroState(), PlayerState::Intro);
    EXPECT_FALSE(isBarOn());
    EXPECT_FALSE(ChainEnemy(0).isDead());
}
