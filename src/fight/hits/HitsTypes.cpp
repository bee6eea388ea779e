/*
 * Registers the wrapper types of the timeline commands and of the two boss hand commands; the
 * commands themselves are not added here.
 */
#include "fight/FightTypes.h"
#include "fight/hits/FallTimelines.h"
#include "fight/hits/Tap.h"
#include "platform/content/TypeRegistry.h"

void RegisterHitsTypes(TypeRegistry& types) {
    types.Add<CfCmd_Prepare_HitRegular_Fall_MBeh>();
    types.Add<CfCmd_Prepare_CamPerfectFall_Long_MBeh>();
    types.Add<CfCmd_Prepare_HitReturn_Fall_MBeh>();
    types.Add<CfCmd_Prepare_HitReturn_PreAttack_MBeh>();
    types.Add<CfCmd_BossHands_OnStepI_MBeh>();
    types.Add<CfCmd_BossHands_OnContinueBegin_MBeh>();
}
