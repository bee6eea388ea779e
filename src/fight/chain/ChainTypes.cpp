/*
 * Hands the chain service and the behaviour wrappers of its commands to the type registry; the
 * plain command structs and the systems are not added here.
 */
#include "fight/FightTypes.h"
#include "fight/chain/Approach.h"
#include "fight/chain/ChainCommands.h"
#include "fight/chain/EnemyChain.h"
#include "platform/content/TypeRegistry.h"

void RegisterChainTypes(TypeRegistry& types) {
    types.Add<CfCmd_PlayerReachedEnemyCur_MBeh>();
    types.Add<CfCmd_PlaceNextEnemy_MBeh>();
    types.Add<CfCmd_AddEnemiesToCurMapService_MBeh>();
    types.Add<CfCmd_TryAddMegaBoss_MBeh>();
    types.Add<CfCmd_CreateEntsFromResId_MBeh>();
    types.Add<CurMapService_MBeh>();
}
