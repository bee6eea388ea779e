/*
 * Plays real fights from launch to menu through a scripted bot and checks what the game reports
 * and draws. The bot strikes, clicks and waits, and the assertions between its steps read fresh
 * snapshots from state(), so a value needed later has to be copied before the step that changes
 * it. Options are set before a launch and a launch comes before any bot step. The later tests
 * measure the picture itself: the boss's vertices are projected to the screen frame by frame, and
 * the phone shape gets its own margins.
 */
#include <fmt/core.h>

#include <functional>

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
        // The bar is awaited before the enemy's type is read, both at the start and after each
        // blow, so this returns with the bar on for the boss and no blow yet struck at him.
        for (bot->AwaitBar(); state().enemy->type != EnemyTypeIds::Boss; bot->AwaitBar()) {
            bot->Strike(HitResult::Regular);
        }
    }

    // Spends the attempt's revival and hands back a fight that is ready for the next blow. The
    // hero must be hidden while the Revive window shows and back, with the picture no longer dark,
    // a second after the bar returns.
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
    // Far longer than an idle player gets elsewhere: once past the tutorial, a miss comes 6 to 11
    // seconds into the bar. A bar still on after 20 seconds shows that the tutorial holds the
    // fight.
    bot->Wait(20);
    EXPECT_EQ(Clock::timeScale(), 0);
    EXPECT_TRUE(state().isBarOn);

    bot->Strike(HitResult::Regular);
    bot->AwaitBar();
    bot->Wait(0.5f);
    EXPECT_EQ(state().node, "Game");
    // Enemies count from 0 in each level, so one regular blow has felled enemy 0 and brought up
    // enemy 1.
    EXPECT_EQ(state().enemy->index, 1);
    EXPECT_GT(state().score, 0);
    EXPECT_GT(state().purse, 0);
}

TEST_F(FallTest, AWonLevelBanksEveryCoinAndLandsOnTheNext) {
    for (const HitResult zone : {HitResult::Regular, HitResult::Perfect}) {
        SCOPED_TRACE(EnumName(zone));
        // Starting each zone from an empty save keeps the first pass's coins and level out of the
        // second, which expects exactly one level's loot and level 1 again.
        LaunchWithSave("{}");
        bot->StartLevel();
        // Has to be asked while this level is being played, because the level has moved on by the
        // time the menu is back.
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
    // The blow fells enemy 0 and the dash is already on its way to enemy 1. When the bar next
    // turns on the index is 2, so enemy 1 fell without a blow of its own.
    EXPECT_EQ(state().enemy->index, 1);
    bot->AwaitBar();
    EXPECT_EQ(state().enemy->index, 2);
}

TEST_F(FallTest, APlayerWhoNeverTapsHasTimeToThinkAndThenMisses) {
    StartFirstLevel();
    // One blow gets past the tutorial, which would otherwise hold the bar for good.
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
    // Gives the attempt a score and a purse, so that there is something to forfeit later.
    bot->Strike(HitResult::Regular);
    MissAndRevive();
    EXPECT_EQ(state().enemy->index, 1);
    EXPECT_GT(state().purse, 0);

    bot->Strike(HitResult::Miss);
    bot->Await("the picture to darken", [] { return IsVisible("Dark"); });
    EXPECT_GT(state().purse, 0) << "before the level is unloaded";
    bot->AwaitNode("Main");
    EXPECT_EQ(state().level, 0);
    // Neither may keep anything: coins moved from the purse to the bank would show in this sum as
    // much as coins left behind.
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
    // Copied before the miss, to show that reviving neither heals the boss nor wounds him further.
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
    // The baseline is taken after one loss, not at launch, so that what the first attempt creates
    // for good is not counted as left over. With two more attempts, one stray entity per attempt
    // would give first + 2.
    const int first = entitiesAfterALoss();
    entitiesAfterALoss();
    EXPECT_EQ(entitiesAfterALoss(), first);
}

TEST_F(FallTest, HeroAndEnemyAreInClearViewWheneverTheBarSwings) {
    for (const bool phone : {false, true}) {
        options.engine.isPhone = phone;
        LaunchWithSave("{}");
        bot->StartLevel();
        // After the last blow no bar comes on, so the wait has to end at the victory as well; the
        // loop's condition then stops it.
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
    // Stays at the largest float if the enemy has no enabled renderer with vertices.
    float room = std::numeric_limits<float>::max();
    for (const Ref<MeshRenderer>& renderer : enemy.view().GameObj->FindAllInChildren<MeshRenderer>()) {
        if (!renderer->enabled()) continue;
        for (const auto& section : renderer->mesh->sections()) {
            for (const Vertex& vertex : section->vertices) {
                const Vec3 seen = Camera::Main()->WorldToScreen(renderer->object().TransformPoint(vertex.position));
                // A point level with the camera or behind it has no meaningful place on the
                // screen, so the enemy counts as cut.
                if (seen.z <= 0) return -1;
                // On a picture 1000 pixels wide, a vertex at x = 950 leaves 50 on the right, and
                // one at x = -10 gives -10.
                room = std::min({room, seen.x, seen.y, screen.x - seen.x, screen.y - seen.y});
            }
        }
    }
    return room;
}

// The parameter is whether the screen is a phone's. It is mixed in as an interface because the
// fixture already comes with its own test base.
class BossFramingTest : public FallTest, public testing::WithParamInterface<bool> {
protected:
    // Steps a frame at a time while `going` holds, and checks each frame as it is drawn.
    void ExpectBossWholeWhile(const std::function<bool()>& going, int frames, const std::string& where) {
        // The frame limit is tested first, so `going` runs once for each frame checked and may
        // keep count of its calls.
        for (int frame = 0; frame < frames && going(); ++frame) {
            // The margin is a twentieth of the width on all four sides: 50 pixels on a picture
            // 1000 wide.
            EXPECT_GT(LeastRoomAtTheEdges(CurEnemy(contexts())), Screen::current().size().x / 20)
                << where << ", frame " << frame;
            bot->Wait(Driver::kFrameSeconds);
        }
    }
};

// A boss spreads his hands wide, and they move while the bar swings. As his first bar turns on, the picture comes to
// his camera from the fall's; on every other level a tap lands as early in that bar as the needle allows, so that the
// blow starts while the picture may still be on its way. From the bar's first frame to the blow's end, he has room all
// round.
TEST_P(BossFramingTest, EveryBossOfTheFirstLevelsIsWhollyInThePictureFromHisBarsFirstFrameToTheBlowsEnd) {
    constexpr int kSwing = 45;  // Frames of a bar that are watched before the tap: well past any blend.
    // The most frames an early tap waits for the needle; if it is in neither zone by then, the bot
    // strikes as usual.
    constexpr int kEarliest = 8;
    options.engine.isPhone = GetParam();
    int bosses = 0, earlyTaps = 0;
    for (int levelI = 0; levelI < 50; ++levelI) {
        LaunchWithSave(fmt::format(R"({{"Level_CurI": {}, "Equip_Arm": {}}})", levelI, levelI));
        bot->StartLevel();
        const auto next = [] { return state().isBarOn || state().node != "Game"; };
        int lastBoss = -1;
        // Ends at a mega boss too, whose framing is not checked here.
        for (bot->AwaitBar(); state().isBarOn && state().enemy->type != EnemyTypeIds::MegaBoss;
             bot->Await("the next blow", next)) {
            if (state().enemy->type != EnemyTypeIds::Boss) {
                bot->Strike(HitResult::Regular);
                continue;
            }
            const int boss = state().enemy->index;
            // With lastBoss at -1, a boss of index 4 gives true on his first bar; on his next bar
            // the exchange returns 4 and gives false.
            const bool isFirstBar = std::exchange(lastBoss, boss) != boss;
            bosses += isFirstBar;
            const std::string where = fmt::format("level {}, hp {}", levelI + 1, state().enemy->hp);

            const auto lands = [] { return state().zone == HitResult::Regular || state().zone == HitResult::Perfect; };
            const bool isEarly = isFirstBar && levelI % 2 == 0;
            // The bar's first two frames are seen before any tap.
            const auto aiming = [&, frame = 0]() mutable { return frame++ < 2 || !(isEarly && lands()); };
            ExpectBossWholeWhile(aiming, isEarly ? kEarliest : kSwing, where + ", bar");
            // Asked again because the watch may also have ended by running out of frames. The tap
            // goes straight to the driver so that it lands now, without the bot choosing its own
            // moment.
            if (isEarly && lands()) {
                ++earlyTaps;
                driver->Tap(Screen::current().size() * 0.5f);
            } else {
                bot->Strike(HitResult::Regular);
            }
            const auto blowGoesOn = [boss] {
                const GameState now = state();
                // The enemy may be gone in mid-blow, so he is tested before his index and hp are
                // read.
                return !now.isBarOn && now.node == "Game" && now.enemy && now.enemy->index == boss && now.enemy->hp > 0;
            };
            // The 600 frames bound a blow that never ends.
            ExpectBossWholeWhile(blowGoesOn, 600, where + ", blow");
        }
    }
    // Without these floors the test would pass even if it met no boss at all. Early taps come only
    // on the 25 even level indexes.
    EXPECT_GT(bosses, 35);
    EXPECT_GT(earlyTaps, 20);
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
        // Has to stop the test, since the next line reads through the widget.
        ASSERT_TRUE(widget) << part;
        // y grows downwards, so this is the widget's lower edge; on a screen 1000 high it may
        // reach 966.
        EXPECT_LE(widget->topLeft.y + widget->size.y, Screen::current().size().y - kGestureBar) << part;
    }
}

TEST_F(FallTest, EveryLookWearsItsEquipmentAndWinsALevel) {
    for (int look = 0; look < 3; ++look) {
        SCOPED_TRACE(look);
        // The save names an arm and a leg but no shoulder, which is why the shoulder's slot is
        // expected to be empty below.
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
