/*
 * Spells out which scene a player gets at each level index, as a string of scene names. Play fills
 * the level list, sets the saved index and the beaten boss, then takes turns choosing a level and
 * winning it. The letters R, A and B tell regular levels, those after them and bosses apart. A
 * boss takes a turn of its own without using up an index.
 */
#include "fight/FlowTest.h"
#include "fight/levels/LevelChoice.h"
#include "fight/levels/LevelList.h"
#include "platform/storage/Prefs.h"

namespace {

std::vector<LevelGen_Level> Numbered(const std::string& prefix, int count) {
    std::vector<LevelGen_Level> levels(count);
    for (int i = 0; i < count; ++i) levels[i]._scenePath = prefix + std::to_string(i);
    return levels;
}

struct LevelChoice : FlowTest {
    struct Lists {
        int regular, after, boss, bossEvery;
    };

    LevelChoice() { Boot(); }

    // The scenes that a player meets who starts the game at that index and wins them all; `bossWonI` is what the save
    // says of a boss beaten.
    static std::string Play(Lists lists, int levelI, int count, std::optional<int> bossWonI = std::nullopt) {
        LevelGenObj& asset = *Content::Load<LevelGenObj>("levels/List");
        asset._levels = Numbered("R", lists.regular);
        asset._levelsAfter = Numbered("A", lists.after);
        asset._levelsBoss.clear();
        for (const LevelGen_Level& level : Numbered("B", lists.boss)) asset._levelsBoss.emplace_back()._level = level;
        asset._boss_RepeatEveryNLevels = lists.bossEvery;
        staticPlayer().ReplaceLevel_CurI(levelI);
        if (bossWonI) {
            Prefs::SetInt(PrefIds::Level_BossWonI, *bossWonI);
        } else {
            Prefs::Delete(PrefIds::Level_BossWonI);
        }

        std::string scenes;
        for (int i = 0; i < count; ++i) {
            // Only the first choice goes by the save; the later ones follow a win, so a boss
            // beaten in this run needs no entry there.
            if (i == 0) {
                Utils::Level_ChooseSaved(contexts());
            } else {
                Utils::Level_SwitchCurData(contexts());
            }
            scenes += (i > 0 ? " " : "") + contexts().Services.MapSectionPrefabs->GetCurLevel(contexts()).ScenePath();
            Utils::Level_AdvanceCurI(contexts());
        }
        return scenes;
    }
};

TEST_F(LevelChoice, ABossComesBeforeEveryNthLevelAndTheLastOneRepeats) {
    // Every third level means a boss before indexes 2, 5 and 8, where index + 1 divides by 3.
    // There are two bosses, so the third turn gives B1 again.
    EXPECT_EQ(Play({20, 7, 2, 3}, 0, 12), "R0 R1 B0 R2 R3 R4 B1 R5 R6 R7 B1 R8");
    EXPECT_EQ(Play({20, 7, 0, 3}, 1, 3), "R1 R2 R3");
    EXPECT_EQ(Play({20, 7, 2, 0}, 1, 3), "R1 R2 R3");
}

// A save that names another level, as one left by a kill after the regular level's win does, fights its own boss.
TEST_F(LevelChoice, AStartCountsTheBossesBeforeItsLevelAndItsOwnOnlyWhenTheSaveSaysSo) {
    // B0 belongs to index 9, so index 19 gets B1. Index 20 is past the regular levels and gives 20
    // % 7 = 6, hence A6.
    EXPECT_EQ(Play({20, 7, 2, 10}, 19, 3), "B1 R19 A6");
    EXPECT_EQ(Play({20, 7, 2, 10}, 19, 2, 19), "R19 A6");
    for (const int otherI : {9, 18, 20, -1}) EXPECT_EQ(Play({20, 7, 2, 10}, 19, 2, otherI), "B1 R19") << otherI;
    EXPECT_EQ(Play({40, 7, 3, 10}, 29, 4, 29), "R29 R30 R31 R32");
    EXPECT_EQ(Play({40, 7, 3, 10}, 28, 3, 28), "R28 B2 R29") << "no boss comes before 28 to be beaten";
    EXPECT_EQ(Play({20, 7, 2, 0}, 19, 2, 19), "R19 A6");
}

TEST_F(LevelChoice, PastTheRegularLevelsTheWholeIndexPicksFromTheCycle) {
    EXPECT_EQ(Play({20, 7, 0, 10}, 19, 3), "R19 A6 A0");
    EXPECT_EQ(Play({3, 0, 0, 10}, 2, 3), "R2 R0 R1");
    // INT32_MAX % 7 is 1, and the same scene twice shows that a win leaves the index at its
    // maximum instead of overflowing.
    EXPECT_EQ(Play({3, 7, 2, 10}, INT32_MAX, 2), "A1 A1");
    EXPECT_THROW(Play({0, 0, 0, 10}, 0, 1), Error);
}

TEST_F(LevelChoice, AnUnknownListOrIndexIsAnError) {
    EXPECT_THROW(contexts().Services.MapSectionPrefabs->GetLevelCount(LevelType::Undefined), OutOfRangeError);
    EXPECT_THROW(contexts().Services.MapSectionPrefabs->GetLevel(LevelType::Regular, 2), OutOfRangeError);
    EXPECT_THROW(contexts().Services.MapSectionPrefabs->GetLevel(LevelType::Regular, -1), OutOfRangeError);
}

}  // namespace
