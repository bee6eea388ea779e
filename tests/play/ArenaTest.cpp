/*
 * Plays levels that have an arena through the bot and checks turns, wounds, death and revival, the
 * chest's pay and trophy part, skipping, and what the camera and the power bar show. Most tests
 * start with EnterArena, which launches from a save and strikes until the giant is faced. From
 * there Tap trades blows and waits for the next bar, while a bare Strike serves where the blow
 * ends the fight or kills the hero and no bar is due. ExpectTurnOf is meant for the moment when a
 * bar is on offer.
 */
#include <fmt/core.h>

#include "base/ids/Ids.h"
#include "fight/EntityLookups.h"
#include "fight/bar/PowerBar.h"
#include "platform/content/Content.h"
#include "platform/core/Enum.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Renderer.h"
#include "platform/scene/Screen.h"
#include "platform/time/Clock.h"
#include "platform/ui/RectTransform.h"
#include "play/PlayTest.h"

namespace {

class ArenaTest : public PlayTest {
protected:
    // Ends on the hero's first turn. Every odd level index has an arena.
    void EnterArena(int levelI = 1, int look = 0) {
        // The doubled braces are fmt's way to write a literal one. Equip_Arm follows the level
        // index, so a later level is met with a higher value.
        LaunchWithSave(fmt::format(R"({{"Level_CurI": {}, "Equip_Arm": {}, "PlayerResI": {}}})", levelI, levelI, look));
        FallToTheGiant();
    }

    void FallToTheGiant() {
        bot->StartLevel();
        // The enemy is looked at only once a bar is up. The level must have a giant, or this loop
        // has nothing to end it.
        for (bot->AwaitBar(); !IsFacing(EnemyTypeIds::MegaBoss); bot->AwaitBar()) bot->Strike(HitResult::Regular);
    }

    // Ends when the bar is offered again.
    void Tap(HitResult zone) {
        bot->Strike(zone);
        bot->AwaitBar();
    }

    void ReachChest() {
        while (!IsFacing(EnemyTypeIds::Chest)) Tap(HitResult::Perfect);
    }

    // Call this after a blow that kills the hero. Whoever's turn he died on, he comes back on his
    // own.
    void Revive() {
        bot->AwaitNode("Revive");
        EXPECT_FALSE(HeroModel()->activeInHierarchy());
        bot->Click("Revive_Ad");
        bot->AwaitNode("Game");
        // Long enough for anything left of the attack to strike again.
        bot->Wait(3);
        EXPECT_TRUE(HeroModel()->activeInHierarchy());
        ExpectTurnOf(Turn::Player);
    }

    static void ExpectTurnOf(Turn turn) {
        EXPECT_TRUE(state().isBarOn);
        EXPECT_EQ(state().turn, turn);
        // Scaled time stands still for as long as the giant's bar is on offer, and has to run
        // again on the hero's turn.
        EXPECT_EQ(Clock::timeScale(), turn == Turn::Player ? 1 : 0);
        EXPECT_EQ(state().playerState, PlayerState::Stand);
        // After an exchange the hero has to be back at the enemy's position by the time the bar
        // returns.
        EXPECT_LT(glm::distance(HeroModel()->position(), CurEnemy(contexts()).view().GameObj->position()), 0.1f);
    }

    static bool IsFacing(std::string_view type) { return state().enemy && state().enemy->type == type; }
    static int trophyParts() { return contexts().gameState.trophies_PartsCollected().Value; }
    // The pointer is null when no entity's view has a resource name that begins with "Trophy_".
    static GameEntity* FindPrize() {
        for (GameEntity& entity : contexts().game.GetGroup(GameMatcher::View_ResId())) {
            if (entity.view_ResId().Value.starts_with("Trophy_")) return &entity;
        }
        return nullptr;
    }
};

TEST_F(ArenaTest, RegularBlowsPassTheTurnAndEitherDefenceWinsItBack) {
    EnterArena();
    for (const HitResult defence : {HitResult::Regular, HitResult::Perfect, HitResult::Regular}) {
        ExpectTurnOf(Turn::Player);
        // Taken before the blow: a regular one costs the giant a single point, and the defence
        // after it, even a perfect one, must cost him nothing.
        const float wounded = state().enemy->hp - 1;
        Tap(HitResult::Regular);
        // He has as long as he likes.
        bot->Wait(5);
        ExpectTurnOf(Turn::MegaBoss);
        Tap(defence);
        EXPECT_EQ(state().enemy->hp, wounded);
    }
    // Three rounds have brought the giant from 4 points to 1, so this blow fells him.
    Tap(HitResult::Regular);
    EXPECT_TRUE(IsFacing(EnemyTypeIds::Chest));
    bot->FightToVictory(HitResult::Regular);
    bot->Click("Victory_Ok");
    bot->AwaitNode("Main");
    EXPECT_EQ(state().level, 2);

    // The chest has left the turn with the giant, which must not hinder a level without one.
    bot->WinLevel(HitResult::Regular);
}

TEST_F(ArenaTest, PerfectBlowsKeepTheTurnForEveryLookAndGiant) {
    for (const int look : {0, 1, 2}) {
        SCOPED_TRACE(look);
        // The looks 0, 1 and 2 give levels 11, 13 and 15, all odd, so each has an arena.
        EnterArena(11 + 2 * look, look);
        Tap(HitResult::Perfect);
        ExpectTurnOf(Turn::Player);
        EXPECT_EQ(state().enemy->hp, 1);
        Tap(HitResult::Perfect);
        EXPECT_TRUE(IsFacing(EnemyTypeIds::Chest));
        bot->FightToVictory();
    }
}

TEST_F(ArenaTest, AMissOnHisOwnTurnKillsTheHeroWithNoChanceToDodge) {
    EnterArena();
    bot->Strike(HitResult::Miss);
    bot->Await("his death", [] {
        // Standing inside the condition, this is checked each time the condition is, up to the
        // revive screen, and not just at the end.
        EXPECT_FALSE(state().isBarOn);
        return state().node == "Revive";
    });
    Revive();
    bot->FightToVictory(HitResult::Regular);
}

TEST_F(ArenaTest, AFailedDefenceIsRevivedFromOnceAndThenEndsTheAttempt) {
    EnterArena();
    Tap(HitResult::Regular);
    bot->Strike(HitResult::Miss);
    Revive();
    // Revival does not heal the giant: he had 4 points and keeps the wound from the one regular
    // blow.
    EXPECT_EQ(state().enemy->hp, 3);

    Tap(HitResult::Regular);
    bot->Strike(HitResult::Miss);
    // The second death leads straight to the menu, with no offer to revive, and the level and the
    // money stay as they were.
    bot->AwaitNode("Main");
    EXPECT_EQ(state().level, 1);
    EXPECT_EQ(state().coins + state().purse, 0);

    // A new attempt brings a fresh giant with 4 points, not the 2 that the last one was left with.
    FallToTheGiant();
    ExpectTurnOf(Turn::Player);
    EXPECT_EQ(state().enemy->hp, 4);
}

TEST_F(ArenaTest, TheChestPaysAtEachBlowAndHandsOverATrophyPart) {
    EnterArena();
    ReachChest();
    bot->Wait(2);
    // Worked out before the first blow at the chest: what the purse holds already, one perfect
    // blow and two regular ones, in step with the three strikes below.
    const int loot = state().purse + contexts().Services.Config->GetChestCoins(1, /*isPerfect=*/true) +
                     2 * contexts().Services.Config->GetChestCoins(1, /*isPerfect=*/false);
    Tap(HitResult::Perfect);
    Tap(HitResult::Regular);
    EXPECT_EQ(trophyParts(), 0);
    // The third blow opens the chest and no bar follows, so Tap would wait in vain.
    bot->Strike(HitResult::Regular);
    bot->AwaitNode("Victory");
    EXPECT_EQ(state().purse, loot);
    EXPECT_EQ(trophyParts(), 1);

    ASSERT_TRUE(FindPrize());
    const Ref<SceneObject> prize = FindPrize()->view().GameObj;
    EXPECT_TRUE(IsInClearView(prize->position()));
    EXPECT_LT(glm::distance(prize->position(), HeroModel()->position()), 20);

    bot->Click("Victory_Ok");
    bot->AwaitNode("Main");
    EXPECT_FALSE(FindPrize());
    // A second launch shows that the coins and the part were saved and not merely held in memory.
    Launch();
    bot->ReachMenu();
    EXPECT_EQ(state().coins, loot);
    EXPECT_EQ(trophyParts(), 1);
}

TEST_F(ArenaTest, EachChestShowsTheModelOfItsOwnPart) {
    LaunchWithSave(R"({"Level_CurI": 1})");
    for (int part = 0; part < 2; ++part) {
        bot->StartLevel();
        bot->FightToVictory();
        ASSERT_TRUE(FindPrize());
        const auto shown = FindPrize()->view().GameObj->FindChild("Model")->FindAllInChildren<MeshRenderer>();
        const Ref<SceneObject> model = Content::FindResource(contexts().Services.Trophies->PartInfos()[part].ResId);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]->mesh, model->Get<MeshRenderer>()->mesh);
        bot->Click("Victory_Ok");
        // Level 2 has no arena, so winning it brings the next round to level 3 and its chest.
        bot->WinLevel();
    }
}

TEST_F(ArenaTest, AChestWithNoPartLeftToGiveStillEndsTheLevel) {
    LaunchWithSave(R"({"Level_CurI": 1, "TrophiesParts": 1000})");
    bot->StartLevel();
    bot->FightToVictory();
    EXPECT_FALSE(FindPrize());
}

TEST_F(ArenaTest, ASkipOnEitherTurnLeadsToAPlayableLevel) {
    for (const Turn turn : {Turn::Player, Turn::MegaBoss}) {
        SCOPED_TRACE(EnumName(turn));
        // The offer is made only in later levels, to a player who has lost there.
        EnterArena(11);
        // Losing and refusing the revival makes the loss that the offer depends on; the level is
        // then started again up to the giant.
        bot->Strike(HitResult::Miss);
        bot->Click("Revive_Cancel");
        FallToTheGiant();
        if (turn == Turn::MegaBoss) Tap(HitResult::Regular);
        bot->Click("Skip");
        bot->Await("the next level", [] {
            const GameEntity* hero = contexts().Services.Helper->GetCurPlayerEnt(contexts());
            // Checked at each look at the condition, since a skip must not pass through the hero's
            // death. There may be no hero at all for a while.
            EXPECT_FALSE(hero && hero->isDead());
            return state().node == "Main";
        });
        // Gives anything left over from the arena time to pull the game out of the menu.
        bot->Wait(2);
        EXPECT_EQ(state().node, "Main");
        EXPECT_EQ(state().level, 12);
        // On the giant's turn the skip came while time was stopped, so it has to be set running
        // again.
        EXPECT_EQ(Clock::timeScale(), 1);
        bot->WinLevel();
    }
}

// Clear of the picture's edges by a twentieth of its width, in either shape.
bool IsWellInside(Vec3 point) {
    const Vec3 seen = Camera::Main()->WorldToScreen(point);
    const Vec2 size = Screen::current().size();
    const float margin = size.x / 20;
    // A point behind the camera can still project into the picture, hence the test of z. In a
    // picture 1000 by 2000 the margin is 50, so x must lie between 50 and 950 and y between 50 and
    // 1950.
    return seen.z > 0 && seen.x > margin && seen.x < size.x - margin && seen.y > margin && seen.y < size.y - margin;
}

// Searches depth first, the root included, and returns the first match or null.
Ref<SceneObject> FindBelow(const Ref<SceneObject>& root, std::string_view name) {
    if (root->name == name) return root;
    for (const Ref<SceneObject>& child : root->children()) {
        if (const Ref<SceneObject> found = FindBelow(child, name)) return found;
    }
    return nullptr;
}

TEST_F(ArenaTest, TheGiantsFistsStayWhollyInThePictureWhileTheBarSwings) {
    for (const bool phone : {false, true}) {
        SCOPED_TRACE(phone ? "phone" : "window");
        options.engine.isPhone = phone;
        EnterArena();
        const Ref<SceneObject> giant = CurEnemy(contexts()).view().GameObj;
        for (int moment = 0; moment < 8; ++moment) {
            bot->Wait(0.25f);
            for (const char* side : {"ForearmL", "ForearmR"}) {
                const SceneObject& forearm = *FindBelow(giant, side);
                // The fist is a block 11 across about this point of the forearm.
                const Vec3 fist = forearm.TransformPoint({0, -12, 0});
                // Measuring between two transformed points brings the giant's scale into the
                // length. Half the diagonal of a square 11 across is about 7.8, so 8 covers it
                // however it is turned in the picture. The length is then laid along the camera's
                // right to reach the outermost points on both sides.
                const Vec3 across =
                    Camera::Main()->object().right() * glm::length(forearm.TransformPoint({8, -12, 0}) - fist);
                EXPECT_TRUE(IsWellInside(fist - across) && IsWellInside(fist + across)) << side << " at " << moment;
            }
        }
    }
}

TEST_F(ArenaTest, BothFightersAreInClearViewWheneverTheBarSwings) {
    for (const bool phone : {false, true}) {
        options.engine.isPhone = phone;
        EnterArena();
        // Four blows and three defences fell the giant, so the eighth tap is the first at the
        // chest, which needs more than one.
        for (int tap = 0; tap < 8; ++tap) {
            bot->Wait(1);
            SCOPED_TRACE(fmt::format("phone {}, tap {}", phone, tap));
            EXPECT_TRUE(IsInClearView(HeroModel()->position()));
            EXPECT_TRUE(IsInClearView(GetViewPart(CurEnemy(contexts()), GameObjProviderIds::LandPoint)->position()));
            Tap(HitResult::Regular);
        }
        EXPECT_TRUE(IsFacing(EnemyTypeIds::Chest));
    }
}

// The narrowest green comes on the giant's turns, where the safe part is split between the two ends, and the giant
// grows with each blow: a hero who has bought nothing yet meets it at the first arena. There, and on every bar of that
// level before the chest, the green has to be at least twice as wide as the needle where the needle crosses it, at the
// ring's inner edge.
TEST_F(ArenaTest, TheGreenIsTwiceAsWideAsTheNeedleOnEveryBarOfTheFirstArenaUnequipped) {
    for (const bool phone : {false, true}) {
        SCOPED_TRACE(phone ? "phone" : "window");
        options.engine.isPhone = phone;
        LaunchWithSave(R"({"Level_CurI": 1})");
        bot->StartLevel();
        int giantsTurns = 0;
        for (bot->AwaitBar(); !IsFacing(EnemyTypeIds::Chest); bot->AwaitBar()) {
            bot->Wait(0.1f);
            const auto& bar = *contexts().Services.PowerBar.As<PowerBar_Service_MBeh>();
            const ui::RectTransform& ring = *bar._zones.front()->object().Get<ui::RectTransform>();
            // Pixels on the screen for each unit of the layout.
            const float pixels = ring.screenRect().size().x / ring.size().x;
            const ui::CircleArc& arc = *bar._zones.front()->_circle;
            // With a ring 400 wide, a padding of 10 and a thickness of 50, the zones run from 190
            // down to 140 from the middle.
            const float outer = ring.size().x / 2 - static_cast<float>(arc.Padding);
            const float inner = outer - arc.Thickness;

            // The needle's parts stand on its pivot, in the middle of the ring.
            float needle = 0;
            float reach = 0;
            for (const Ref<SceneObject>& part : bar._pointerAngle->Cmd()._moving->children()) {
                const ui::Rect rect = part->Get<ui::RectTransform>()->rect();
                // Only parts that reach past the inner edge count, so a wide hub that ends short
                // of the zones does not.
                if (rect.max.y > inner) needle = std::max(needle, rect.size().x * pixels);
                reach = std::max(reach, rect.max.y);
            }
            // If no part reached the zones, the needle's width would stay 0 and the comparison
            // below would pass without testing anything.
            ASSERT_GE(reach, outer) << "The needle has to cross the zones";
            for (const Ref<PowerBar_Zone_MBeh>& zone : bar._zones) {
                if (!zone->object().activeSelf() || zone->HitResult != HitResult::Perfect) continue;
                // Arc is a fraction of the full circle: 0.05 at an inner radius of 140 is about 44
                // units, which allows a needle 22 wide.
                const float green = zone->_circle->Arc * 2 * Math::kPi * inner * pixels;
                EXPECT_GE(green, 2 * needle)
                    << state().enemy->type << " of power " << state().enemy->power << " against " << state().power;
            }
            if (state().turn == Turn::MegaBoss) ++giantsTurns;
            bot->Strike(HitResult::Regular);
        }
        // The giant takes four regular blows, with a turn of his own after each of the first
        // three.
        EXPECT_EQ(giantsTurns, 3);
    }
}

}  // namespace
