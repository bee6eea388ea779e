/*
 * Registers the level assets, the chunk behaviours and the branch assets with the type registry.
 */
#include "fight/FightTypes.h"
#include "fight/levels/BranchAssets.h"
#include "fight/levels/LevelChunks.h"
#include "fight/levels/LevelList.h"
#include "platform/content/TypeRegistry.h"
#include "platform/scene/SceneObject.h"

void RegisterLevelsTypes(TypeRegistry& types) {
    types.Add<LevelGenObj>();
    // GoToLevel takes no arguments and finds the running game itself, so the asset alone is enough
    // to call it.
    types.Operation("GoToLevel", &LevelGenObj::GoToLevel);

    types.Add<LevelChunk_MBeh>();
    types.Add<LevelChunk_Orderer_MBeh>();
    types.Add<LevelChunk_Pivot_MBeh>();
    types.Add<LevelChunk_Slot_MBeh>();

    types.Add<BranchPrefabPoolObj>();
    types.Add<BranchPrefabRangesObj>();
    types.Add<LevelItemData_Obj>();
}
