/*
 * Decides which level comes next, keeps that choice across saves and follows the level's progress.
 * Two counters drive the choice: the player's level index and the number of bosses passed. A boss
 * is due before certain levels, and winning it raises only the boss count, so the same index then
 * opens its regular level. The boss count itself is not saved here but worked out again from the
 * level index and one saved key.
 */
#include "fight/levels/LevelChoice.h"

#include <algorithm>

#include "base/ids/PrefIds.h"
#include "base/startup/GameController.h"
#include "fight/EntityLookups.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Prefs.h"

namespace {

// What the saved key holds when the boss of the saved level is still to be fought.
constexpr int kNoBossWon = -1;

int CountLevels(Contexts& contexts, LevelType levelType) {
    return contexts.Services.MapSectionPrefabs->GetLevelCount(levelType);
}

// The bosses that come before the levels up to this index and, when `isItsOwn`, before it too. Wide, since an index
// may be the largest int.
int BossesUpTo(Contexts& contexts, int levelI, bool isItsOwn) {
    const int every = contexts.Services.Config->Boss_RepeatEvery(contexts);
    if (every <= 0 || levelI < 0) return 0;
    // With a boss every 5 levels, index 4 gives 4 / 5 = 0 without its own boss and 5 / 5 = 1 with
    // it. Where the two counts differ, a boss stands before that level. The cap matters for a boss
    // before every level, where the largest index plus 1 no longer fits an int.
    return static_cast<int>(std::min<int64_t>((int64_t{levelI} + (isItsOwn ? 1 : 0)) / every, INT32_MAX));
}

// The level index that a save holds, and whether the boss that comes before that level is behind the player. A boss
// that has just been won is not yet counted by the game, which moves on only as its level closes.
void WriteBossWon(Contexts& contexts) {
    GameStateContext& state = contexts.gameState;
    const bool isWon = state.hasLevel_WonNextI();
    const int levelI = isWon ? state.level_WonNextI().Value : Utils::StaticPlayer(contexts).level_CurI().Value;
    const bool isBossWon = isWon && state.level_CurData().LevelType == LevelType::Boss;
    const int64_t passed = int64_t{state.level_CurIBoss().Value} + (isBossWon ? 1 : 0);
    const int bosses = BossesUpTo(contexts, levelI, /*isItsOwn=*/true);
    const bool hasBoss = bosses > BossesUpTo(contexts, levelI, /*isItsOwn=*/false);
    // With a boss every 5 levels, index 9 needs 2 bosses. If the game has counted 1 and the second
    // has just been won, 2 are passed and 9 is saved; otherwise the key says that the boss is
    // still to be fought.
    Prefs::SetInt(PrefIds::Level_BossWonI, hasBoss && passed >= bosses ? levelI : kNoBossWon);
}

}  // namespace

bool Utils::CalcIsBossMode(Contexts& contexts, int levelI) {
    if (CountLevels(contexts, LevelType::Boss) <= 0) return false;
    const int every = contexts.Services.Config->Boss_RepeatEvery(contexts);
    const int64_t number = int64_t{levelI} + 1;
    // With a boss every 5 levels and index 4, the number is 5 and one boss is due. A count of 0 is
    // below 1, so the boss comes; once it is won the count is 1 and the regular level follows.
    return every != 0 && number % every == 0 && contexts.gameState.level_CurIBoss().Value < number / every;
}

void Utils::Level_SwitchCurData(Contexts& contexts) {
    const int levelI = Utils::StaticPlayer(contexts).level_CurI().Value;
    if (CalcIsBossMode(contexts, levelI)) {
        const int bossI = contexts.gameState.level_CurIBoss().Value;
        // Once the boss levels run out, the last one is repeated.
        GoToLevel(contexts, LevelType::Boss, Math::Clamp(bossI, 0, CountLevels(contexts, LevelType::Boss) - 1));
        return;
    }

    const bool isAfter =
        levelI >= CountLevels(contexts, LevelType::Regular) && CountLevels(contexts, LevelType::After) > 0;
    const LevelType list = isAfter ? LevelType::After : LevelType::Regular;
    // The remainder below would divide by zero on an empty list.
    if (CountLevels(contexts, list) == 0) throw Error("The level list is empty");
    // The whole index wraps around the chosen list: index 12 in a list of 10 opens its level 2.
    GoToLevel(contexts, list, levelI % CountLevels(contexts, list));
}

void Utils::Level_ChooseSaved(Contexts& contexts) {
    const int levelI = Utils::StaticPlayer(contexts).level_CurI().Value;
    const bool isBossWon = Prefs::GetInt(PrefIds::Level_BossWonI, kNoBossWon) == levelI;
    // The count has to be in place before the switch, which reads it to tell whether a boss is
    // due. For index 4 with a boss every 5 levels, it is 1 if the key holds 4 and 0 if not.
    contexts.gameState.ReplaceLevel_CurIBoss(BossesUpTo(contexts, levelI, isBossWon));
    Level_SwitchCurData(contexts);
}

void Utils::Level_AdvanceCurI(Contexts& contexts) {
    if (contexts.gameState.level_CurData().LevelType == LevelType::Boss) {
        // The level index stays, since the level that this boss stood before is still to be
        // played.
        contexts.gameState.ReplaceLevel_CurIBoss(Math::SaturatingAdd(contexts.gameState.level_CurIBoss().Value, 1));
    } else {
        GameEntity& player = Utils::StaticPlayer(contexts);
        player.ReplaceLevel_CurI(Math::SaturatingAdd(player.level_CurI().Value, 1));
    }
}

void Utils::GoToLevel(Contexts& contexts, LevelType levelType, int dataI) {
    contexts.gameState.ReplaceLevel_CurData(levelType, dataI);
}

void Utils::Scene_Unload(Contexts& contexts, LevelType levelType, int levelI) {
    contexts.Services.CmdEnt->Scene_Unload(
        contexts, contexts.Services.MapSectionPrefabs->GetLevel(levelType, levelI).ScenePath());
}

void Utils::Scene_UnloadLevelCur(Contexts& contexts) {
    const Level_CurDataComponent current = contexts.gameState.level_CurData();
    Scene_Unload(contexts, current.LevelType, current.LevelI);
}

// Marks the entities that belong to the scene; the system below answers the same command by
// unloading the scene itself.
void OnSceneUnload_Flag_System::Execute(Batch<CmdEntity> commands) {
    for (const CmdEntity& cmd : commands) {
        for (GameEntity& entity : _contexts.game.GetEntitiesWithScene_Child(cmd.scene_Unload().Value)) {
            if (entity.hasView()) {
                entity.isView_AfterUnlink_DontChangeActive(true);
                entity.isReleaseViewFlag(true);
            }
            entity.isDestroy(true);
        }
    }
}

void OnSceneUnload_SceneManager_System::Execute(Batch<CmdEntity> commands) {
    for (const CmdEntity& cmd : commands) Scenes::Unload(cmd.scene_Unload().Value);
}

// From here on, writing the preferences also writes the boss key that Level_ChooseSaved reads
// back.
void Level_Init_System::Initialize() { GameController::OnWritePrefs().Add(&WriteBossWon); }

LevelProgress01_System::LevelProgress01_System(Contexts& contexts)
    : ReactiveSystem(contexts.gameState,
                     {GameStateMatcher::Level_Enemy_Total().Added(), GameStateMatcher::Level_Enemy_Killed().Added()}),
      _state(contexts.gameState) {}

void LevelProgress01_System::Initialize() {
    _state.ReplaceLevel_Progress01(0);
    _state.ReplaceLevel_Enemy_Total(0);
    // Execute reads this count without asking whether it is set, so it needs a value from the
    // start.
    _state.ReplaceLevel_Enemy_Killed(0);
}

void LevelProgress01_System::Execute(Batch<GameStateEntity>) {
    const int total = _state.hasLevel_Enemy_Total() ? _state.level_Enemy_Total().Value : 0;
    const auto killed = static_cast<float>(_state.level_Enemy_Killed().Value);
    // 3 killed of 12 give 0.25. Before any enemy is counted the total is 0, and the progress stays
    // 0 instead of dividing by it.
    _state.ReplaceLevel_Progress01(total > 0 ? killed / static_cast<float>(total) : 0);
}
