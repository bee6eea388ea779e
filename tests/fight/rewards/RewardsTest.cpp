/*
 * Follows what a death or a hit pays out: score and record, coins, trophy parts and the chest.
 * Kill and CreateChest make entities directly, with no fight around them, and one step lets the
 * game's systems react. The tests then read the player's sums and, through dropped, the pickups
 * left lying.
 */
#include "base/config/ThresholdTables.h"
#include "base/wiring/GameObjProvider.h"
#include "fight/FlowTest.h"
#include "fight/flow/Outcome.h"
#include "platform/animation/Timeline.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The saved values go in before Boot, which reads them: index 4 makes this level number 5, and 15
// is the score to beat.
struct Rewards : FlowTest {
    Rewards() {
        Prefs::SetInt("Level_CurI", 4);
        Prefs::SetInt("BestScore", 15);
        Boot();
    }

    void Kill(const char* proto, bool isPerfect = false) {
        GameEntity& enemy = CreateWithView(proto);
        // The hit's details go on before the dead flag, so they are there when the death is
        // handled.
        enemy.AddDead_HitInfo(isPerfect);
        enemy.isDead(true);
    }

    GameEntity& CreateChest() {
        GameEntity& chest = CreateWithView(EntIds::Enemy_Chest001);
        const Ref<SceneObject> view = chest.view().GameObj;
        view->Add<TimelineDirector>();
        view->Add<GameObjProvider>()->Set(GameObjProviderIds::Anim_Dead, view);
        return chest;
    }

    // What the pickups of a prototype are worth, oldest first.
    static std::vector<int> dropped(const std::string& proto) {
        std::vector<int> amounts;
        for (const GameEntity& pickup : game().GetGroup(GameMatcher::ProtoName())) {
            // A pickup that carries no coins counts as 0, so it still shows up in the number of
            // pickups.
            if (pickup.protoName().Name == proto) amounts.push_back(pickup.hasCoins() ? pickup.coins().Value : 0);
        }
        return amounts;
    }
    static int score() { return staticPlayer().score().Value; }
};

TEST_F(Rewards, AKillScoresTheLevelNumberAndOnlyAHigherScoreInPlayIsARecord) {
    StartPlay();
    Kill(EntIds::Enemy001);
    Kill(EntIds::Enemy001, /*isPerfect=*/true);
    Step();
    // A perfect kill scores double, and the sum of 15 only equals the saved best, so it is no
    // record yet. The next kill brings 20 and beats it.
    EXPECT_EQ(score(), 5 + 10);
    EXPECT_FALSE(state().isHadRecordInThisPlayComp());

    Kill(EntIds::Enemy001);
    Step();
    EXPECT_EQ(Prefs::GetInt("BestScore"), 20);
    EXPECT_TRUE(state().isHadRecordInThisPlayComp());

    state().ReplaceGame_Active(false);
    Kill(EntIds::Enemy001);
    Step();
    EXPECT_EQ(game().score_Best().Value, 20);

    commands().GameRestart_Begin(contexts());
    EXPECT_FALSE(state().isHadRecordInThisPlayComp());
}

TEST_F(Rewards, LootGoesByTheKindOfEnemy) {
    // 5 * 1.08^5 among the level's three planets.
    for (const char* proto : {EntIds::Enemy001, EntIds::Enemy_Boss001, EntIds::Enemy_MegaBoss001}) Kill(proto);
    Step();
    // 5 * 1.08^5 is about 7.35, and a third of that is about 2.45, which pays 2 whole coins for
    // the planet. The boss pays twice and the mega boss three times that whole number.
    EXPECT_THAT(dropped(EntIds::Coin001), ElementsAre(2, 4, 6));
    EXPECT_EQ(state().level_Enemy_Killed().Value, 3);
    EXPECT_TRUE(game().GetGroup(GameMatcher::Dead()).empty());

    config()._coins_Loot_Base = 0;
    Kill(EntIds::Enemy001);
    Step();
    // Loot of zero drops no pickup at all, so the three from before are still the only ones.
    EXPECT_EQ(dropped(EntIds::Coin001).size(), 3u);
}

TEST_F(Rewards, TheChestAppearsWhenTheMegaBossDiesAndPaysForEachHit) {
    ChestCoins_SObj table;
    // The only row is for index 0, yet it also serves the level at index 4.
    table._coins = {{.LevelI = 0, .Coins_HitRegular = 3, .Coins_HitPerfect = 8}};
    config()._chest_Coins = table;
    GameEntity& chest = CreateChest();

    Kill(EntIds::Enemy_Boss001);
    Step();
    EXPECT_FALSE(chest.visible().Value);
    Kill(EntIds::Enemy_MegaBoss001);
    Step();
    EXPECT_TRUE(chest.visible().Value);

    for (const bool isPerfect : {false, true}) {
        chest.isHit_PerfectFlag(isPerfect);
        chest.ReplaceHp_DamageTake_ThisFrame(1);
        Step();
    }
    EXPECT_THAT(dropped(EntIds::Coin002), ElementsAre(3, 8));
}

TEST_F(Rewards, BrokenChestsGiveTrophyPartsUntilAllAreFoundAndNoCoins) {
    state().ReplaceTrophies_PartsCollected(2);
    for (int i = 0; i < 3; ++i) CreateChest().isDead(true);
    Step();

    // Two parts were still to be found, so the third broken chest gives none and the count stops
    // at 4.
    EXPECT_EQ(dropped(EntIds::TrophyPart001).size(), 2u);
    EXPECT_EQ(state().trophies_PartsCollected().Value, 4);
    EXPECT_THAT(dropped(EntIds::Coin001), IsEmpty());
}

TEST_F(Rewards, SumsStopAtTheLargestNumber) {
    staticPlayer().ReplaceScore(INT32_MAX - 1);
    staticPlayer().ReplaceCoins(INT32_MAX - 3);
    commands().ScoreDiff(contexts(), 5);
    Kill(EntIds::Enemy001);
    contexts().Services.PreEnt->Coins_Collected(contexts(), 2, -1);
    Step();
    // Both the command's 5 and the kill's 5 would pass the limit from INT32_MAX - 1, so the score
    // stops there. The coins still have room for 2, and it is the later transfer of 10 that
    // reaches the limit.
    EXPECT_EQ(score(), INT32_MAX);
    EXPECT_EQ(coins(), INT32_MAX - 1);

    state().ReplaceCoins_CollectedInThisLevel(10);
    Utils::TransferCollectedCoins(contexts());
    EXPECT_EQ(coins(), INT32_MAX);
}

}  // namespace
