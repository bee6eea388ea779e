/*
 * Checks the tuning formulas, threshold tables, saved lists and small text parsers against worked
 * figures. The formula tests boot the game, then set levels, equipment or tuning fields on the
 * shared player, state and config before asking for a result. The saved-list tests go through
 * Prefs, so they compare the exact stored text and can plant damaged text for the reader.
 */
#include <sys/resource.h>
#include <climits>

#include "base/config/BotNames.h"
#include "base/config/EnumToStr.h"
#include "base/config/SavedValues.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"
#include "support/GameTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Formulas : public GameTest {
protected:
    Formulas() { Boot(); }

    // Each call makes a new enemy that is given only its type, so the result rests on type, level
    // and, for a mega boss, the dead count in the shared state.
    int PowerOf(const char* enemyType, int levelI) {
        GameEntity& enemy = game().CreateEntity();
        enemy.AddEnemy_Type(enemyType);
        return config().Calc_Power(contexts(), enemy, levelI);
    }

    void Equip(Equip_Group group, int levelI, int adI) {
        registry().GameEnt->AddOrReplaceEquipEnt(contexts(), staticPlayer(), group, levelI).ReplaceEquip_AdI(adI);
    }

    void EquipAll(int levelI, int adI) {
        for (Equip_Group group : {Equip_Group::Arm, Equip_Group::Leg, Equip_Group::Shoulder}) Equip(group, levelI, adI);
    }
};

TEST_F(Formulas, EnemyPowerGrowsFromTheSecondLevelOn) {
    for (const auto& [levelI, power] : {std::pair{-1, 10}, {0, 10}, {1, 12}, {2, 13}, {4, 15}, {9, 22}}) {
        EXPECT_EQ(PowerOf(EnemyTypeIds::Regular, levelI), power) << levelI;
    }
    EXPECT_EQ(PowerOf(EnemyTypeIds::Boss, 1), 18);
    EXPECT_EQ(PowerOf(EnemyTypeIds::Boss, 4), 22) << "22.5 rounds to even";
    EXPECT_EQ(PowerOf(EnemyTypeIds::Chest, 1), 0);
    EXPECT_THROW(PowerOf(EnemyTypeIds::Undefined, 1), NotImplementedError);

    state().ReplaceMegaBoss_DeadCount(2);
    EXPECT_EQ(PowerOf(EnemyTypeIds::MegaBoss, 1), 12);
    state().ReplaceMegaBoss_DeadCount(3);
    EXPECT_EQ(PowerOf(EnemyTypeIds::MegaBoss, 1), 24);
}

TEST_F(Formulas, EquipmentGivesPowerAndCostsCoinsUnlessAnAdvertisementPaid) {
    for (const auto& [levelI, power] : {std::pair{-1, 5}, {0, 0}, {1, 5}, {2, 7}, {3, 9}, {5, 12}, {10, 31}}) {
        EXPECT_EQ(config().Calc_Equip_Power(levelI), power) << levelI;
    }
    // An advertisement index of -9 matches none of these levels, so the full price shows. An
    // upgrade is free where level and index are equal: 4 with 4 costs 0, but 5 with 4 costs 7.
    for (const auto& [levelI, price] : {std::pair{-3, 5}, {0, 5}, {1, 5}, {2, 6}, {5, 7}, {10, 11}}) {
        EXPECT_EQ(config().Calc_Equip_Price(levelI, /*adLevelI=*/-9), price) << levelI;
    }
    EXPECT_EQ(config().Calc_Equip_Price(4, /*adLevelI=*/4), 0);
    EXPECT_EQ(config().Calc_Equip_Price(5, /*adLevelI=*/4), 7);
    EquipAll(0, 0);
    Equip(Equip_Group::Arm, 3, 4);
    EXPECT_EQ(staticPlayer().power().Value, 5 + 9);
}

TEST_F(Formulas, AdvertisementCoinsFollowTheCheapestUpgradeThatIsNotFree) {
    EquipAll(0, 0);
    Equip(Equip_Group::Arm, 0, 1);
    Equip(Equip_Group::Leg, 20, 0);
    // The arm's next level, 1, equals its index and so is free, and the leg at level 20 is dear,
    // which leaves the shoulder to set the reward. Base prices 6 and 33 both give 20; 34 is the
    // first here to give more.
    for (const auto& [price, coins] : {std::pair{6, 20}, {33, 20}, {34, 21}, {50, 31}}) {
        config()._equip_Price_Base = static_cast<float>(price);
        EXPECT_EQ(config().Calc_Ad_Coins(contexts()), coins) << price;
    }
    EquipAll(0, 1);
    EXPECT_EQ(config().Calc_Ad_Coins(contexts()), 999999);
}

TEST_F(Formulas, LootIsSharedAmongTheRegularEnemiesEvenWhenThereAreNone) {
    // The 5 coins are divided by the enemy count, 5 / 5 = 1, and a boss gets two shares, a mega
    // boss three. A count of 0 or -1 works as 1, so a share is the full 5 and a boss gets 10.
    EXPECT_EQ(config().Calc_Coins_Loot_Enemy(0, 5), 1);
    EXPECT_EQ(config().Calc_Coins_Loot_Boss(0, 5), 2);
    EXPECT_EQ(config().Calc_Coins_Loot_MegaBoss(0, 5), 3);
    EXPECT_EQ(config().Calc_Coins_Loot_Enemy(0, 0), 5);
    EXPECT_EQ(config().Calc_Coins_Loot_Boss(0, -1), 10);
}

TEST_F(Formulas, VeryLateLevelsSaturate) {
    struct FiveEnemies : Object, ICurMapService {
        void PlaceNextEnemy(Contexts&, bool) override {}
        const std::vector<Ref<EntityLink>>& GetEnemyEntLinks() override { return links; }
        void AddEnemy(Ref<EntityLink>) override {}
        int GetEnemyRegularCount() override { return 5; }
        std::vector<Ref<EntityLink>> links;
    } map;
    registry().CurMap = map;
    EXPECT_EQ(config().Calc_Coins_SkipCurLevel(contexts()), 7);

    for (const int levelI : {300, 5000, INT_MAX}) {
        staticPlayer().ReplaceLevel_CurI(levelI);
        EXPECT_EQ(config().Calc_Coins_SkipCurLevel(contexts()), INT_MAX);
        // The two limits differ because a float cannot hold INT_MAX: it rounds up to 2147483648,
        // which no longer fits an int.
        EXPECT_EQ(PowerOf(EnemyTypeIds::Boss, levelI), Math::kMaxIntInFloat);
        EXPECT_EQ(config().Calc_Equip_Power(levelI), Math::kMaxIntInFloat);
    }
}

TEST_F(Formulas, FogThinsAsEnemiesGrowAndGiftsShrinkToTheirLimit) {
    for (const auto& [size, fog] : {std::pair{0.1f, 0.006f}, {1.35f, 0.0031f}, {9.f, 0.0002f}}) {
        EXPECT_NEAR(config().CalcFog(size), fog, 1e-8);
    }
    for (const auto& [gift, wait, coins] :
         {std::tuple{0, 15, 100}, {1, 0, 100}, {2, 4, 90}, {3, 15, 80}, {9, 15, 40}}) {
        EXPECT_EQ(config().GetGiftCoinsWait(gift), wait);
        EXPECT_EQ(config().GetGiftCoinsReward(gift), coins);
    }
}

TEST_F(Formulas, MissingTablesAndColoursFallBack) {
    EXPECT_EQ(config().Find_Shop_Helmet_Price(2), 100);
    EXPECT_EQ(config().GetChestCoins(3, true), 1);
    EXPECT_EQ(config().GetVisualCoinCount(40), 1);
    EXPECT_TRUE(config().GetFortuneWheelCoins(3).empty());
    EXPECT_EQ(config().PowerBar_GetColor(HitResult::Undefined), Math::kWhite);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Color not found")));
}

TEST(ThresholdTables, TheLastRowAtOrBelowTheQueryAnswers) {
    IntToInt_SObj table;
    // Rows count in list order and are not sorted: for 6 both 5 and 3 qualify, and the later row
    // {3, 200} wins. Of the two rows for 8 the second answers, and -1 lies below them all, so the
    // default 7 comes back.
    table._items = {{0, 100}, {5, 150}, {3, 200}, {8, 250}, {8, 300}};
    for (const auto& [key, value] : {std::pair{-1, 7}, {0, 100}, {2, 100}, {3, 200}, {6, 200}, {8, 300}}) {
        EXPECT_EQ(table.FindValue(key, 7), value) << key;
    }
}

using SavedLists = EngineTest;

TEST_F(SavedLists, KeepTheirFormAndReadAsAbsentWhenDamaged) {
    SavedValues::WriteList("List", {3, 1});
    EXPECT_EQ(Prefs::GetString("List"), R"({"Values":[3,1]})");
    EXPECT_THAT(SavedValues::ReadList("List"), testing::Optional(ElementsAre(3, 1)));
    SavedValues::WriteList("List", {});
    EXPECT_EQ(Prefs::GetString("List"), R"({"Values":[]})");
    // A whole number is one however it is written, as in every save.
    Prefs::SetString("List", R"({"Values":[4.0,-2]})");
    EXPECT_THAT(SavedValues::ReadList("List"), testing::Optional(ElementsAre(4, -2)));

    // The texts go from no JSON at all to a wrong shape and wrong items. The last number is 2 to
    // the power of 32, which would turn into 0 if it were cut to 32 bits.
    for (const char* text : {"", "{", "[1]", "{}", R"({"Values":3})", R"({"Values":["a"]})", R"({"Values":[1.5]})",
                             R"({"Values":[4294967296]})"}) {
        Prefs::SetString("List", text);
        EXPECT_EQ(SavedValues::ReadList("List"), std::nullopt) << text;
    }
}

// A list or a record inside a value is a text, which the save's own checks of depth and size pass whole. Read as JSON,
// a file's worth of brackets in it, nested or side by side, would cost hundreds of megabytes: it is not parsed at all.
TEST_F(SavedLists, ALongTextIsNotParsedHoweverItNestsOrSpreads) {
    std::string wide = R"({"Values":[)";
    while (wide.size() < Files::kMostSaveBytes) wide += "[],";
    // The closing brackets make this text valid JSON, so only its length can be the reason to
    // refuse it; the other text is never closed.
    wide += "[]]}";
    for (const std::string& text : {std::string(Files::kMostSaveBytes, '['), wide}) {
        rusage before{};
        getrusage(RUSAGE_SELF, &before);
        EXPECT_TRUE(SavedValues::ParseText(text).is_discarded());
        Prefs::SetString("List", text);
        EXPECT_EQ(SavedValues::ReadList("List"), std::nullopt);
        rusage after{};
        getrusage(RUSAGE_SELF, &after);
        // ru_maxrss is a peak that never falls, so the difference is how far this round raised it;
        // 64 << 10 is 65536 kB, or 64 MB.
        EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 64 << 10) << "kB more at the peak";
    }
    EXPECT_EQ(SavedValues::ParseText(R"({"IsComplete":true})").value("IsComplete", false), true);
}

TEST(TextValues, BotNamesAreSplitAndMergedAndEnumerationsAreReadByExactName) {
    BotNames bots;
    bots._names = {"Bo"};
    // "Bo\n" loses its line break and then matches the name already there, so it is not added
    // twice; new names go behind the old ones.
    bots._parseStr = "Al,Bo\n,Cy";
    bots.Parse_Add();
    EXPECT_THAT(bots._names, ElementsAre("Bo", "Al", "Cy"));

    AnimStateEnumStr known, unknown;
    known._value = "Ready";
    unknown._value = "ready";
    EXPECT_EQ(known.Value(), AnimState::Ready);
    // A bad value throws on the first read and gives Undefined on the next, so the order of these
    // two checks matters.
    EXPECT_THROW(unknown.Value(), OutOfRangeError);
    EXPECT_EQ(unknown.Value(), AnimState::Undefined);
}

}  // namespace
