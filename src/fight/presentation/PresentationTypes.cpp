/*
 * Registers the camera, flow and enemy panel commands with the type registry. What is registered
 * is the behaviour that wraps each command, not the command itself.
 */
#include "fight/FightTypes.h"
#include "fight/presentation/CameraCommands.h"
#include "fight/presentation/FlowCommands.h"
#include "fight/presentation/PanelCommands.h"
#include "platform/content/TypeRegistry.h"

// A new command of this folder needs its wrapper added here as well; declaring it in a header does
// not register it.
void RegisterPresentationTypes(TypeRegistry& types) {
    types.Add<CfCmd_CamEnemy_ActivateRandom_MBeh>();
    types.Add<CfCmd_CamEnemy_ActivateRandom_Timeline_MBeh>();
    types.Add<CfCmd_CamGame_Refresh_MBeh>();
    types.Add<CfCmd_Ent_Destroy_MBeh>();
    types.Add<CfCmd_Ent_StaticPlayer_ReplacePlayerState_MBeh>();
    types.Add<CfCmd_GameActive_MBeh>();
    types.Add<CfCmd_Game_PlayerEnt_Dead_MBeh>();
    types.Add<CfCmd_Service_Cmd_GameStartBegin_MBeh>();
    types.Add<CfCmd_Service_Cmd_EnemyBattleBegin_MBeh>();
    types.Add<CfCmd_Service_Cmd_GameWinBegin_MBeh>();
    types.Add<CfCmd_Service_Cmd_GameWinEnd_MBeh>();
    types.Add<CfCmd_Service_Cmd_PlayerDied_MBeh>();
    types.Add<CfCmd_EnemyInfo_EnemyChanged_MBeh>();
    types.Add<CfCmd_EnemyInfo_Enemy_Died_MBeh>();
    types.Add<CfCmd_EnemyInfo_OnContinueBegin_MBeh>();
    types.Add<CfCmd_EnemyInfo_OnPlayerDied_MBeh>();
}
