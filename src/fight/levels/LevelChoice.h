// Which level is played next, and the unloading of the one before it.
//
// The level index counts regular levels from 0. A boss level comes before every n-th of them, under the same index,
// and has a counter of its own: the bosses passed. A start counts those of the levels before the saved one, and the
// saved level's own when the save says that it was beaten ("Level_BossWonI", that level's index), so that no boss is
// fought twice and the boss met is the one of its level.
#pragma once

#include "schema/SystemBases.h"

namespace Utils {
[[nodiscard]] bool CalcIsBossMode(Contexts& contexts, int levelI);
// Sets Level_CurData to the level that belongs to the level index.
void Level_SwitchCurData(Contexts& contexts);
// At start-up, from the saved level index: sets the bosses passed, then Level_CurData.
void Level_ChooseSaved(Contexts& contexts);
// Counts the level in Level_CurData as passed.
void Level_AdvanceCurI(Contexts& contexts);
// Sets Level_CurData, whatever the level index.
void GoToLevel(Contexts& contexts, LevelType levelType, int dataI);

void Scene_Unload(Contexts& contexts, LevelType levelType, int levelI);
void Scene_UnloadLevelCur(Contexts& contexts);
}  // namespace Utils

// Flags the entities that the scene brought with it. Their views go with the scene.
struct OnSceneUnload_Flag_System : ReactTo<CmdEntity, Scene_UnloadComponent> {
    using ReactTo::ReactTo;
    void Execute(Batch<CmdEntity> commands) override;
};

struct OnSceneUnload_SceneManager_System : ReactTo<CmdEntity, Scene_UnloadComponent> {
    using ReactTo::ReactTo;
    void Execute(Batch<CmdEntity> commands) override;
};

// Has every save say whether the boss of the saved level has been beaten.
struct Level_Init_System : PlainSystem {
    using PlainSystem::PlainSystem;
    void Initialize() override;
};

// Keeps Level_Progress01 at the share of the level's enemies that are killed. Only map sections report a total.
class LevelProgress01_System : public ReactiveSystem<GameStateEntity> {
public:
    explicit LevelProgress01_System(Contexts& contexts);

    void Initialize() override;

private:
    void Execute(Batch<GameStateEntity>) override;

    GameStateContext& _state;
};
