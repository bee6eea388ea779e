// Which level is played next, and the unloading of the one before it.
//
// The level index counts regular levels from 0. A boss level comes before every n-th of them and has a counter of its
// own, which starts at 0 in each run of the game.
#pragma once

#include "schema/SystemBases.h"

namespace Utils {
[[nodiscard]] bool CalcIsBossMode(Contexts& contexts, int levelI);
// Sets Level_CurData to the level that belongs to the level index.
void Level_SwitchCurData(Contexts& contexts);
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

// Keeps Level_Progress01 at the share of the level's enemies that are killed. Only map sections report a total.
class LevelProgress01_System : public ReactiveSystem<GameStateEntity> {
public:
    explicit LevelProgress01_System(Contexts& contexts);

    void Initialize() override;

private:
    void Execute(Batch<GameStateEntity>) override;

    GameStateContext& _state;
};
