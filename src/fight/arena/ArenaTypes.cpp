/*
 * Registers the arena's commands, both those of the timelines and those of the standing hero's
 * blows. Each is added as its MBeh wrapper, the behaviour that holds the command, so a new command
 * needs a wrapper and a line here.
 */
#include "fight/FightTypes.h"
#include "fight/arena/ArenaCommands.h"
#include "fight/arena/StandHits.h"
#include "platform/content/TypeRegistry.h"

void RegisterArenaTypes(TypeRegistry& types) {
    types.Add<CfCmd_MegaBoss_SetPlayerShouldDie_MBeh>();
    types.Add<CfCmd_MegaBoss_SwitchPlayerShouldDie_MBeh>();
    types.Add<CfCmd_MegaBoss_Timeline_BattleBegin_MBeh>();
    types.Add<CfCmd_MegaBoss_Timeline_SwitchTurn_BattleBegin_MBeh>();
    types.Add<CfCmd_MegaBoss_Timeline_CheckPlayerDead_MBeh>();
    types.Add<CfCmd_MegaBoss_Timeline_Bind_MBeh>();
    types.Add<CfCmd_PrepareMegabossIntro_MBeh>();
    types.Add<CfCmd_PrepareMegabossWin_MBeh>();
    types.Add<CfCmd_Switch_GameState_Turn_Commands_MBeh>();
    types.Add<CfCmd_Switch_PlayerState_Commands_MBeh>();
    types.Add<CfCmd_MegaBoss_PlayerHitRegular_Seq_MBeh>();
    types.Add<CfCmd_MegaBoss_PlayerHitPerfect_Seq_MBeh>();
}
