#include <fmt/core.h>
#include <map>
#include <set>

#include "platform/core/Enum.h"
#include "platform/scene/Engine.h"
#include "platform/storage/Files.h"
#include "play/PlayTest.h"
#include "schema/Contexts.h"

namespace {

class LevelsTest : public PlayTest {
protected:
    void LaunchAt(int levelI) {
        // Well equipped, or the late levels' zones would be too thin for a frame to fall in.
        LaunchWithSave(
            fmt::format(R"({{"Level_CurI": {}, "Equip_Arm": 19, "Equip_Shoulder": 19, "Equip_Leg": 19}})", levelI));
        Engine::current().On(Phase::LateUpdate, [this] {
            for (GameEntity& burst : CoinBursts()) _dropped[burst.id().Value] = burst.coins().Value;
        });
    }

    // Plays from the menu to the next menu, and returns the name of the level's scene.
    std::string WinWithEveryCoin(HitResult zone) {
        bot->StartLevel();
        const std::string scene = contexts().Services.MapSectionPrefabs->GetCurLevel(contexts()).ScenePath();
        SCOPED_TRACE(scene);
        const size_t enemies = contexts().Services.CurMap->GetEnemyEntLinks().size();
        _dropped.clear();
        bot->FightToVictory(zone);

        int loot = 0;
        for (const auto& [id, coins] : _dropped) loot += coins;
        EXPECT_GE(_dropped.size(), enemies) << "An enemy dropped nothing";
        EXPECT_EQ(state().purse, loot);

        bot->Click("Victory_Ok");
        bot->AwaitNode("Main");
        EXPECT_EQ(CoinBursts().count(), 0);
        return scene;
    }

    static int LevelCount(LevelType type) { return contexts().Services.MapSectionPrefabs->GetLevelCount(type); }

private:
    static Group<GameEntity>& CoinBursts() {
        return contexts().game.GetGroup(GameMatcher::AllOf(GameMatcher::Coins(), GameMatcher::PrefabId()));
    }

    std::map<int, int> _dropped;  // Coins, by the id of their burst.
};

// Perfect blows chain into dashes that outrun the coins, so they are the hard case.
TEST_F(LevelsTest, EveryLevelCanBeWonAndPaysInFullBeforeTheVictoryWindow) {
    LaunchAt(0);
    const int plainLevels = LevelCount(LevelType::Regular) + LevelCount(LevelType::After);
    const int bossLevels = LevelCount(LevelType::Boss);
    const int lastLevelI =
        std::max(plainLevels, bossLevels * contexts().Services.Config->Boss_RepeatEvery(contexts())) - 1;

    std::set<std::string> won;
    while (state().level <= lastLevelI) won.insert(WinWithEveryCoin(HitResult::Perfect));
    EXPECT_EQ(std::ssize(won), plainLevels + bossLevels);
}

// Late loot does not divide evenly among its coins.
TEST_F(LevelsTest, RichLootIsPaidToTheLastCoin) {
    for (const HitResult zone : {HitResult::Regular, HitResult::Perfect}) {
        SCOPED_TRACE(EnumName(zone));
        LaunchAt(36);
        WinWithEveryCoin(zone);
    }
}

// However a session starts and ends, the boss of a tenth level is fought once, before that level, and is the boss of
// that level; past the last boss of the list, that one repeats.
TEST_F(LevelsTest, EachBossIsFoughtOnceBeforeItsLevelWhereverTheGameStartsOrStops) {
    enum class After { Nothing, KilledInItsVictoryWindow, QuitAtTheMenu };
    struct Case {
        int startI;
        std::vector<std::string> fought;  // Each boss by the bosses passed before it, and its scene.
        std::string save;
    };
    const Case cases[] = {
        {9, {"boss 0 Boss_01 at 9", "level 9"}},
        {28, {"level 28", "boss 2 Boss_02 at 29", "level 29"}},
        {29, {"boss 2 Boss_02 at 29", "level 29"}},
        {99, {"boss 9 Boss_02 at 99", "level 99"}},
        {29, {"boss 2 Boss_02 at 29", "level 29"}, R"(, "Level_BossWonI": 19)"},
    };
    for (const Case& test : cases) {
        for (const After after : {After::Nothing, After::KilledInItsVictoryWindow, After::QuitAtTheMenu}) {
            SCOPED_TRACE(fmt::format("from index {}, then {}", test.startI, static_cast<int>(after)));
            LaunchWithSave(fmt::format(
                R"({{"Level_CurI": {}, "Gdpr_Accept": 1, "Equip_Arm": 45, "Equip_Shoulder": 45, "Equip_Leg": 45{}}})",
                test.startI, test.save));
            const int tenthI = (test.startI / 10) * 10 + 9;
            std::vector<std::string> fought;
            // On a rule that fought a boss again, this would never end.
            while (state().level <= tenthI && fought.size() < test.fought.size() + 3) {
                bot->StartLevel();
                const Level_CurDataComponent level = contexts().gameState.level_CurData();
                const bool isBoss = level.LevelType == LevelType::Boss;
                fought.push_back(
                    isBoss ? fmt::format("boss {} {} at {}", contexts().gameState.level_CurIBoss().Value,
                                         contexts().Services.MapSectionPrefabs->GetCurLevel(contexts()).ScenePath(),
                                         state().level)
                           : fmt::format("level {}", state().level));
                bot->FightToVictory(HitResult::Regular);
                if (isBoss && after == After::KilledInItsVictoryWindow) {
                    // What a kill leaves: the save that the victory window made.
                    LaunchWithSave(Files::Read(folder / "prefs.json").value());
                    continue;
                }
                bot->Click("Victory_Ok");
                bot->AwaitNode("Main");
                if (isBoss && after == After::QuitAtTheMenu) Launch();
            }
            EXPECT_EQ(fought, test.fought);
        }
    }
}

}  // namespace
