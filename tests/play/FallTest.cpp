#include <fmt/core.h>

#include "base/ids/Ids.h"
#include "fight/EntityLookups.h"
#include "platform/core/Enum.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Geometry.h"
#include "platform/graphics/Renderer.h"
#include "platform/scene/Screen.h"
#include "platform/time/Clock.h"
#include "play/PlayTest.h"

namespace {

class FallTest : public PlayTest {
protected:
    void StartFirstLevel() {
        Launch();
        bot->StartLevel();
    }

    void StrikeUntilTheBoss() {
        for (bot->AwaitBar(); state().enemy->type != EnemyTypeIds::Boss; bot->AwaitBar()) {
            bot->Strike(HitResult::Regular);
        }
    }

    void MissAndRevive() {
        bot->Strike(HitResult::Miss);
        bot->AwaitNode("Revive");
        EXPECT_FALSE(IsHeroShown());
        bot->Click("Revive_Ad");
        bot->AwaitNode("Game");
        bot->AwaitBar();
        bot->Wait(1);
        EXPECT_TRUE(IsHeroShown());
        EXPECT_FALSE(IsVisible("Dark"));
        EXPECT_EQ(state().playerState, PlayerState::PreAttack);
    }

    static bool IsHeroShown() { return HeroModel()->activeInHierarchy(); }
};

TEST_F(FallTest, TheTutorialHoldsTheFirstFightUntilATap) {
    StartFirstLevel();
    bot->AwaitNode("Tutorial");
    bot->Wait(20);
    EXPECT_EQ(Clock::timeScale(), 0);
    EXPECT_TRUE(state().isBarOn);

    bot->Strike(HitResult::Regular);
    bot->AwaitBar();
    bot->Wait(0.5f);
    EXPECT_EQ(state().node, "Game");
    EXPECT_EQ(state().enemy->index, 1);
    EXPECT_GT(state().score, 0);
    EXPECT_GT(state().purse, 0);
}

TEST_F(FallTest, AWonLevelBanksEveryCoinAndLandsOnTheNext) {
    for (const HitResult zone : {HitResult::Regular, HitResult::Perfect}) {
        SCOPED_TRACE(EnumName(zone));
        LaunchWithSave("{}");
        bot->StartLevel();
        const int loot = contexts().Services.Config->Calc_Coins_SkipCurLevel(contexts());
        bot->FightToVictory(zone);
        EXPECT_EQ(state().purse, loot);

        bot->Click("Victory_Ok");
        bot->AwaitNode("Main");
        bot->Wait(1);
        EXPECT_EQ(state().level, 1);
        EXPECT_EQ(state().coins, loot);
        EXPECT_EQ(Clock::timeScale(), 1);
        EXPECT_TRUE(IsInClearView(HeroModel()->position()));

        bot->StartLevel();
        bot->AwaitBar();
        EXPECT_EQ(state().enemy->index, 0);
    }
}

TEST_F(FallTest, APerfectBlowCarriesOnThroughTheNextEnemy) {
    StartFirstLevel();
    bot->Strike(HitResult::Perfect);
    bot->Await("the long dash", [] { return state().playerState == PlayerState::SuperHit; });
    EXPECT_EQ(state().enemy->index, 1);
    bot->AwaitBar();
    EXPECT_EQ(state().enemy->index, 2);
}

TEST_F(FallTest, APlayerWhoNeverTapsHasTimeToThinkAndThenMisses) {
    StartFirstLevel();
    bot->Strike(HitResult::Regular);
    bot->AwaitBar();
    bot->Wait(6);
    EXPECT_TRUE(state().isBarOn);
    bot->Await(
        "the miss", [] { return state().playerState == PlayerState::Loose; }, 5);
    bot->AwaitNode("Revive");
}

TEST_F(FallTest, ASecondDeathEndsTheAttemptAndForfeitsItsCoins) {
    StartFirstLevel();
    bot->Strike(HitResult::Regular);
    MissAndRevive();
    EXPECT_EQ(state().enemy->index, 1);
    EXPECT_GT(state().purse, 0);

    bot->Strike(HitResult::Miss);
    bot->Await("the picture to darken", [] { return IsVisible("Dark"); });
    EXPECT_GT(state().purse, 0) << "before the level is unloaded";
    bot->AwaitNode("Main");
    EXPECT_EQ(state().level, 0);
    EXPECT_EQ(state().coins + state().purse, 0);
    EXPECT_EQ(state().score, 0);
    EXPECT_GT(state().best, 0);
    EXPECT_TRUE(IsHeroShown());
}

TEST_F(FallTest, AMissInTheTutorialCanBeRevivedFrom) {
    StartFirstLevel();
    MissAndRevive();
    bot->FightToVictory();
}

TEST_F(FallTest, ABossWhoseHandsCaughtTheHeroCanStillBeBeaten) {
    StartFirstLevel();
    StrikeUntilTheBoss();
    bot->Strike(HitResult::Regular);
    bot->AwaitBar();
    const float wounded = state().enemy->hp;
    MissAndRevive();
    EXPECT_EQ(state().enemy->hp, wounded);
    bot->FightToVictory(HitResult::Regular);
    EXPECT_TRUE(IsHeroShown());
}

TEST_F(FallTest, RepeatedAttemptsLeaveNothingBehind) {
    Launch();
    const auto entitiesAfterALoss = [&] {
        bot->StartLevel();
        bot->Strike(HitResult::Regular);
        bot->Strike(HitResult::Miss);
        bot->Click("Revive_Cancel");
        bot->AwaitNode("Main");
        bot->Wait(1);
        return state().entities;
    };
    const int first = entitiesAfterALoss();
    entitiesAfterALoss();
    EXPECT_EQ(entitiesAfterALoss(), first);
}

TEST_F(FallTest, HeroAndEnemyAreInClearViewWheneverTheBarSwings) {
    for (const bool phone : {false, true}) {
        options.engine.isPhone = phone;
        LaunchWithSave("{}");
        bot->StartLevel();
        const auto barOrVictory = [] { return state().isBarOn || state().node == "Victory"; };
        for (bot->AwaitBar(); state().isBarOn; bot->Await("the next blow", barOrVictory)) {
            bot->Wait(1);
            SCOPED_TRACE(fmt::format("phone {}, enemy {} with {} hp", phone, state().enemy->index, state().enemy->hp));
            EXPECT_TRUE(IsInClearView(HeroModel()->position() + Vec3(0, 5, 0)));
            EXPECT_TRUE(IsInClearView(GetViewPart(CurEnemy(contexts()), GameObjProviderIds::LandPoint)->position()));
            bot->Strike(HitResult::Regular);
        }
    }
}

// The nearest that any drawn part of the enemy comes to an edge of the picture, in pixels; negative where it is cut.
float LeastRoomAtTheEdges(const GameEntity& enemy) {
    const Vec2 screen = Screen::current().size();
    float room = std::numeric_limits<float>::max();
    for (const Ref<MeshRenderer>& renderer : enemy.view().GameObj->FindAllInChildren<MeshRenderer>()) {
        if (!renderer->enabled()) continue;
        for (const auto& section : renderer->mesh->sections()) {
            for (const Vertex& vertex : section->vertices) {
                const Vec3 seen = Camera::Main()->WorldToScreen(renderer->object().TransformPoint(vertex.position));
                if (seen.z <= 0) return -1;
                room = std::min({room, seen.x, seen.y, screen.x - seen.x, screen.y - seen.y});
            }
        }
    }
    return room;
}

class BossFramingTest : public FallTest, public testing::WithParamInterface<bool> {};

// A boss spreads his hands wide, and they move while the bar swings; the landscape picture shows him with room.
TEST_P(BossFramingTest, EveryBossOfTheFirstLevelsIsWhollyInThePictureWhileTheBarSwings) {
    options.engine.isPhone = GetParam();
    int bosses = 0;
    for (int levelI = 0; levelI < 50; ++levelI) {
        LaunchWithSave(fmt::format(R"({{"Level_CurI": {}, "Equip_Arm": {}}})", levelI, levelI));
        bot->StartLevel();
        const auto next = [] { return state().isBarOn || state().node != "Game"; };
        for (bot->AwaitBar(); state().isBarOn && state().enemy->type != EnemyTypeIds::MegaBoss;
             bot->Await("the next blow", next)) {
            if (state().enemy->type == EnemyTypeIds::Boss) {
                ++bosses;
                for (int moment = 0; moment < 4; ++moment) {
                    bot->Wait(0.25f);
                    EXPECT_GT(LeastRoomAtTheEdges(CurEnemy(contexts())), Screen::current().size().x / 20)
                        << "level " << levelI + 1 << ", hp " << state().enemy->hp << ", moment " << moment;
                }
            }
            bot->Strike(HitResult::Regular);
        }
    }
    EXPECT_GT(bosses, 50);
}

INSTANTIATE_TEST_SUITE_P(Shapes, BossFramingTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& shape) { return shape.param ? "Phone" : "Window"; });

// Where a phone draws its gesture bar or home indicator, in pixels of the portrait screen.
TEST_F(FallTest, OnAPhoneTheBarStaysClearOfTheBottomEdge) {
    constexpr float kGestureBar = 34;
    options.engine.isPhone = true;
    StartFirstLevel();
    bot->AwaitBar();
    bot->Wait(0.5f);
    for (const char* part : {"Hub", "HeroPower", "EnemyPower"}) {
        const std::optional<ui::Widget> widget = Driver::FindWidget(part);
        ASSERT_TRUE(widget) << part;
        EXPECT_LE(widget->topLeft.y + widget->size.y, Screen::current().size().y - kGestureBar) << part;
    }
}

TEST_F(FallTest, EveryLookWearsItsEquipmentAndWinsALevel) {
    for (int look = 0; look < 3; ++look) {
        SCOPED_TRACE(look);
        LaunchWithSave(fmt::format(R"({{"PlayerResI": {}, "Level_CurI": 10, "Equip_Arm": 9, "Equip_Leg": 19}})", look));
        bot->ReachMenu();
        const auto wears = [](std::string_view slot) {
            return !HeroModel()->FindChild(slot)->FindAllInChildren<Renderer>().empty();
        };
        EXPECT_TRUE(wears("Spin/Hips/Chest/Head/Slot_Head"));
        EXPECT_TRUE(wears("Spin/Hips/Chest/ArmL/ForearmL/Slot_ArmL"));
        EXPECT_TRUE(wears("Spin/Hips/ThighR/ShinR/Slot_LegR"));
        EXPECT_FALSE(wears("Spin/Hips/Chest/ArmR/Slot_ShoulderR"));
        bot->WinLevel();
    }
}

}  // namespace
