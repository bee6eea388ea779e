/*
 * Checks the power bar: which zones it shows for an enemy and a turn, which result the pointer's
 * place gives, and how fast the pointer swings. The helpers set the enemy's power or the pointer's
 * value directly and then refresh, so zone tests need no running fight. Swinging is tested by
 * letting time pass.
 */
#include "fight/FightTest.h"
#include "platform/time/Clock.h"

using testing::ElementsAre;
using testing::Pair;

class PowerBarTest : public FightTest {
protected:
    // The angles of the zones in use, against the current enemy made as strong as the hero.
    std::vector<std::pair<int, int>> ZonesAtEqualPower() {
        // Zone angles depend on power, so both sides are made equal to get fixed numbers. The
        // refresh has to follow, as it recomputes the zones.
        CurEnemy(contexts()).ReplacePower(static_cast<float>(config().Calc_Power(contexts(), CurHero(contexts()), 0)));
        bar().object().Get<PowerBar_MBeh>()->Refresh(contexts());
        std::vector<std::pair<int, int>> angles;
        for (const auto& zone : bar()._zones) {
            // Zones that are switched off keep their objects in the list and must not count.
            if (zone->object().activeSelf()) angles.emplace_back(zone->CalcAbsAngleMin(), zone->CalcAbsAngleMax());
        }
        return angles;
    }

    HitResult ResultAt(float value) {
        // Writing the value alone does not move the pointer; the refresh carries it over before
        // the result is read.
        mover()._valueNormalized = value;
        mover().Refresh();
        return bar().CalcHitResult();
    }
};

TEST_F(PowerBarTest, ZonesDependOnTheEnemyAndOnTheTurn) {
    Load(kArena);
    // The order matters: the whole ring, then the regular zone, then the perfect one, each lying
    // inside the one before. The planet gets this layout even on the MegaBoss turn.
    const auto attack = ElementsAre(Pair(0, 180), Pair(45, 135), Pair(81, 99));
    state().ReplaceTurn(Turn::MegaBoss);
    EXPECT_THAT(ZonesAtEqualPower(), attack);

    game().ReplaceEnemy_Cur(ChainEnemy(1).id().Value);
    // A dodge mirrors a blow: the good zones lie at both ends, outside 45 to 135, and the perfect
    // strips are the 9 degrees next to that gap.
    EXPECT_THAT(ZonesAtEqualPower(),
                ElementsAre(Pair(0, 180), Pair(0, 45), Pair(135, 180), Pair(36, 45), Pair(135, 144)));
    state().ReplaceTurn(Turn::Player);
    EXPECT_THAT(ZonesAtEqualPower(), attack);

    game().ReplaceEnemy_Cur(ChainEnemy(2).id().Value);
    EXPECT_THAT(ZonesAtEqualPower(), ElementsAre(Pair(0, 180), Pair(72, 108)));
    // A chest has no miss zone, so even the far end of the swing is a regular hit.
    EXPECT_EQ(ResultAt(0), HitResult::Regular);
}

TEST_F(PowerBarTest, TheInnermostZoneDecidesAndOwnsItsEdges) {
    Load(kPlanets);
    ZonesAtEqualPower();
    using enum HitResult;
    // With a ring of 180 degrees, 0.25 is 45 degrees, the very edge of the regular zone, and
    // already counts; 0.24 is 43.2 degrees and still misses.
    for (const auto& [value, result] :
         {std::pair{0.f, Miss}, {0.24f, Miss}, {0.25f, Regular}, {0.5f, Perfect}, {0.75f, Regular}, {1.f, Miss}}) {
        EXPECT_EQ(ResultAt(value), result) << value;
    }

    config().DevMenu_IsGodMode(true);
    EXPECT_EQ(ResultAt(0), Regular);
    // A swing wider than the ring puts value 0 outside every zone, and then not even god mode
    // makes it a hit.
    bar()._pointerAngle->Cmd()._angleLeft = 100;
    EXPECT_EQ(ResultAt(0), Undefined);
}

// The needle is turned as transforms turn, and the zones lie in the ring's own angles: where it is drawn pointing is
// where it is tested.
TEST_F(PowerBarTest, TheNeedleIsTestedWhereItIsDrawn) {
    Load(kPlanets);
    for (const float value : {0.f, 0.1f, 0.3f, 0.5f, 0.8f, 1.f}) {
        mover()._valueNormalized = value;
        mover().Refresh();
        const Vec3 drawn = bar()._pointerAngle->Cmd()._moving->rotation() * Vec3(0, 1, 0);
        // Ring angles run clockwise from the left.
        const float tested = glm::radians(bar().CalcAbsAngle());
        // At 0 degrees this gives (-1, 0), a needle pointing left; at 90 degrees it gives (0, 1),
        // straight up.
        EXPECT_NEAR(drawn.x, -std::cos(tested), 1e-5f) << value;
        EXPECT_NEAR(drawn.y, std::sin(tested), 1e-5f) << value;
    }
}

TEST_F(PowerBarTest, RefreshWithoutAnEnemyLeavesTheZonesAlone) {
    Load(kPlanets);
    ZonesAtEqualPower();
    game().ReplaceEnemy_Cur(-1);
    bar().object().Get<PowerBar_MBeh>()->Refresh(contexts());
    EXPECT_EQ(ResultAt(0.5f), HitResult::Perfect);
}

TEST_F(PowerBarTest, ThePointerSwingsBackAndForthWhileTimeStandsStill) {
    Play(kPlanets);
    contexts().Services.Time->timeScale(0);
    mover()._valueNormalized = 0;
    StepSeconds(1);
    // At 0.75 a second the pointer would reach 1.5 after two seconds; it turns round at 1 and so
    // comes back to 0.5.
    EXPECT_NEAR(mover().CurValue(), 0.75f, 0.02f);
    EXPECT_NEAR(state().inputEntity()->input_PowerBar_Value().ValueNormalized, 0.5f, 0.04f);
    StepSeconds(1);
    EXPECT_NEAR(mover().CurValue(), 0.5f, 0.03f);
}

TEST_F(PowerBarTest, OnlyRegularEnemiesOfLaterLevelsAreShakyAndEachDrawsOnce) {
    // A chance of 2 lies above any probability, so the draw further down does not hang on luck.
    config()._powerBar_Speed_Chance = 2;
    Load(kBoss);
    GameEntity& planet = ChainEnemy(0);
    for (const auto& [levelI, speed] : {std::pair{1, 0.75f}, {2, 1.f}, {3, 1.f}}) {
        staticPlayer().ReplaceLevel_CurI(levelI);
        EXPECT_EQ(mover().ChangeSpeed(contexts(), planet), speed) << levelI;
    }
    EXPECT_FALSE(planet.hasState_Shaky());

    staticPlayer().ReplaceLevel_CurI(4);
    // The level now allows shaky enemies, but this one is not a regular enemy and keeps speed 1.
    mover().EnemyChange(contexts(), ChainEnemy(1));
    EXPECT_EQ(mover().speed(), 1);
    mover().EnemyChange(contexts(), planet);
    const float drawn = mover().speed();
    EXPECT_GT(drawn, 1);
    EXPECT_TRUE(planet.state_Shaky().Value);
    // Meeting the same planet again must give exactly the speed drawn before, not a new draw.
    mover().EnemyChange(contexts(), planet);
    EXPECT_EQ(mover().speed(), drawn);
}
