/*
 * Adds the entity actions and parameters of this layer to the type registry, so that content can
 * name them. One function does it in a flat run of Add calls, one for each concrete type, and it
 * keeps no state of its own. Shared bases such as EntAction_RigidB_Switch_Base stay out of the
 * list, while the structs derived from them go in.
 */
#include "platform/content/TypeRegistry.h"
#include "wiring/CommandsTypes.h"
#include "wiring/actions/BodyActions.h"
#include "wiring/actions/GameActions.h"
#include "wiring/actions/Parameters.h"
#include "wiring/actions/Receivers.h"
#include "wiring/actions/ValueActions.h"
#include "wiring/actions/ViewActions.h"
#include "wiring/actions/WaitingActions.h"

void RegisterActionsTypes(TypeRegistry& types) {
    // These two share one template, and each is a struct of its own so that it has its own name
    // and its own default for `_normalize`.
    types.Add<EntAction_RigidB_SetRandomV_MBeh>();
    types.Add<EntAction_RigidB_SetRandomTorque_MBeh>();
    types.Add<EntAction_SetRandomPos_InBounds_MBeh>();
    types.Add<EntAction_RigidB_DetectCollisions_MBeh>();
    types.Add<EntAction_RigidB_IsKinematic_MBeh>();
    types.Add<EntAction_RigidB_Sleep_MBeh>();
    // Writes isKinematic just as EntAction_RigidB_IsKinematic_MBeh does, but its fields are named
    // `_rigidB` and `_isKinematic` instead of `_behaviour` and `_value`, so content written for
    // one does not fit the other.
    types.Add<EntAction_SetRigidBValues_MBeh>();
    types.Add<EntAction_Collider_Enabled_MBeh>();
    types.Add<EntAction_PrepareRoomObjView_MBeh>();

    types.Add<EntAction_DestroyEnt_MBeh>();
    types.Add<EntAction_EntParamApply_MBeh>();
    types.Add<EntAction_Audio_PlayUiSound_MBeh>();
    types.Add<EntAction_CmdPlayerDied_MBeh>();
    types.Add<EntAction_InputBlock_MBeh>();
    types.Add<EntAction_LevelTimer_SetCheckPaused_MBeh>();

    // Parameters with a twin need both lines: the plain type for use inside a recipe, the _SObj
    // type for the shared asset.
    types.Add<EntParam_Achieve_OnLevelI>();
    types.Add<EntParam_Achieve_OnLevelI_SObj>();
    types.Add<EntParam_BossDeadCount>();
    types.Add<EntParam_BossDeadCount_SObj>();
    types.Add<EntParam_MegaBossDeadCount>();
    types.Add<EntParam_MegaBossDeadCount_SObj>();
    types.Add<EntParam_Achieve_OnEquipLevelI>();
    types.Add<EntParam_Achieve_OnEquipLevelI_SObj>();
    types.Add<EntParam_Achieve_SaveId>();
    types.Add<EntParam_Achieve_SaveId_SObj>();
    types.Add<EntParam_Coins>();
    types.Add<EntParam_Coins_SObj>();
    types.Add<EntParam_Hp>();
    types.Add<EntParam_Hp_SObj>();
    // From here to the spawner values the parameters derive from EntParam_Base_SObj directly. They
    // are assets themselves, with or without the suffix, and have no twin to add.
    types.Add<EntParam_Size_Random_SObj>();
    types.Add<EntParam_Stat_MoveSpeed>();
    types.Add<EntParam_Stat_ImpulseTaker_Multiplier>();
    types.Add<EntParam_Spawner_Values>();

    types.Add<EntActionSingle_CompareOpEntActions_MBeh>();
    types.Add<EntActionSingle_TimelineDirectorEvaluate_MBeh>();
    types.Add<EntActionSingle_Log_MBeh>();
    types.Add<EntActionString_SetText_MBeh>();
    types.Add<EntActionColor32_ParticleSystem_SetStartColor_MBeh>();
    types.Add<EntAction_Renderer_SetMaterialColor_MBeh>();
    types.Add<EntActionMaterial_Renderer_SetProperty_MBeh>();
    types.Add<EntActionMaterial_SwitchMaterial_MBeh>();

    types.Add<EntActionSingle_Charge_EntActions_MBeh>();
    types.Add<EntAction_PlayerName_EntActionsString_MBeh>();
    types.Add<EntActionColor32_Color_EntActions_MBeh>();
    types.Add<EntActionMaterial_EntActions_MBeh>();

    types.Add<EntAction_SetActive_MBeh>();
    types.Add<EntAction_SetEnabled_MBeh>();
    types.Add<EntAction_SetIGetEntity_MBeh>();
    types.Add<EntAction_ParticlePlay_MBeh>();
    types.Add<EntAction_SetParticleGravityModifierMultiplier_MBeh>();
    types.Add<EntAction_Particle_MatchPlayerCubeColor_MBeh>();

    types.Add<EntAction_Delay_MBeh>();
    types.Add<EntAction_Anim_Play_MBeh>();
    types.Add<EntAction_Director_Play_MBeh>();
    types.Add<EntAction_SetRoundActive_MBeh>();
}
