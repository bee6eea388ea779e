#include "fight/FightTypes.h"
#include "fight/levels/BranchAssets.h"
#include "fight/levels/LevelChunks.h"
#include "fight/levels/LevelList.h"
#include "platform/content/TypeRegistry.h"
#include "platform/scene/SceneObject.h"

void RegisterLevelsTypes(TypeRegistry& types) {
    types.Add<LevelGenObj>("LevelGenObj");
    types.Operation("GoToLevel", &LevelGenObj::GoToLevel);

    types.Add<LevelChunk_MBeh>("LevelChunk_MBeh");
    types.Add<LevelChunk_Orderer_MBeh>("LevelChunk_Orderer_MBeh");
    types.Add<LevelChunk_Pivot_MBeh>("LevelChunk_Pivot_MBeh");
    types.Add<LevelChunk_Slot_MBeh>("LevelChunk_Slot_MBeh");

    types.Add<BranchPrefabPoolObj>("BranchPrefabPoolObj");
    types.Add<BranchPrefabRangesObj>("BranchPrefabRangesObj");
    types.Add<LevelItemData_Obj>("LevelItemData_Obj");
}
