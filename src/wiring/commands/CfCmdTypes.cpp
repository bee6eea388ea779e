/*
 * Adds the behaviour forms of the commands to a type registry, one call per type. The entries are
 * the _MBeh wrappers, not the plain command structs inside them. Nothing here finds types by
 * itself, so a new command needs its header among the includes and a line of its own below. No
 * call uses the result of an earlier one, and the blank lines just group related commands.
 */
#include "platform/content/TypeRegistry.h"
#include "wiring/CommandsTypes.h"
#include "wiring/commands/AnimationCommands.h"
#include "wiring/commands/ControlCommands.h"
#include "wiring/commands/LookCommands.h"
#include "wiring/commands/NavigationCommands.h"
#include "wiring/commands/ObjectCommands.h"
#include "wiring/commands/ParticleCommands.h"
#include "wiring/commands/ProgressCommands.h"
#include "wiring/commands/ServiceCommands.h"
#include "wiring/commands/SettingsCommands.h"
#include "wiring/commands/WidgetCommands.h"

// The registry belongs to the caller and is filled in place. Types are named as template
// arguments, so a class that is renamed or removed stops the build here instead of silently
// dropping out of the registry.
void RegisterCfCmdTypes(TypeRegistry& types) {
    types.Add<CfCmd_Anim_Play_MBeh>();
    types.Add<CfCmd_TimelineDirector_Play_MBeh>();
    types.Add<CfCmd_TimelineDirector_BindTrack_MBeh>();
    types.Add<CfCmd_TimelineDirector_CamTrack_SetMainCam_MBeh>();
    types.Add<CfCmd_Cam_SetPriority_MBeh>();

    // The wrappers of ControlCommands.h. Some of the wrapped commands take Contexts in Run and
    // others take nothing; CfCmd_Base_T_MBeh wraps both kinds, so they are added alike.
    types.Add<CfCmd_Delay_MBeh>();
    types.Add<CfCmd_CompareOp_Int32_Commands_MBeh>();
    types.Add<CfCmd_MinotaurAvailable_Commands_MBeh>();
    types.Add<CfCmd_Switch_String_Commands_MBeh>();
    types.Add<CfCmd_Switch_EquipGroup_MBeh>();
    types.Add<CfCmd_Refresh_MBeh>();
    types.Add<CfCmd_DebugLog_MBeh>();

    // The first two choose the player's look id, and the other three load something into views.
    // Registering or changing one kind doesn't cover the other.
    types.Add<CfCmd_PlayerViewRes_MBeh>();
    types.Add<CfCmd_PlayerViewRes_Cycle_MBeh>();
    types.Add<CfCmd_ReloadPlayerViewRes_MBeh>();
    types.Add<CfCmd_ViewResId_To_ResView_MBeh>();
    types.Add<CfCmd_View_FromEquipInfoResId_MBeh>();

    types.Add<CfCmd_Wm_ViewShow_MBeh>();
    types.Add<CfCmd_Wm_Graph_GoToNode_MBeh>();
    types.Add<CfCmd_Wm_BackButton_Enable_MBeh>();
    types.Add<CfCmd_InputBlocker_MBeh>();

    types.Add<CfCmd_GameObj_Active_MBeh>();
    types.Add<CfCmd_Beh_Enabled_MBeh>();
    // A different type from CfCmd_Beh_Enabled_MBeh in the line before, despite the close name, so
    // both lines are needed.
    types.Add<CfCmd_MBeh_Enabled_MBeh>();
    types.Add<CfCmd_GameObjProvider_UnionWith_MBeh>();
    types.Add<CfCmd_Transform_ScaleLocal_MBeh>();
    types.Add<CfCmd_ProviderSingle_ToScale_MBeh>();
    types.Add<CfCmd_Transform_SetAsLastSibling_MBeh>();
    types.Add<CfCmd_Transform_SetPosFromGameObjProvider_MBeh>();
    types.Add<CfCmd_Transform_SetPosFromTransform_MBeh>();
    types.Add<CfCmd_Transform_SetValues_FromTransform_MBeh>();
    types.Add<CfCmd_TweenMove_MBeh>();

    types.Add<CfCmd_Particle_Play_MBeh>();
    types.Add<CfCmd_Particle_EmissionRate_MBeh>();
    types.Add<CfCmd_Particle_Emission_SetBurst_MBeh>();

    types.Add<CfCmd_Coins_Diff_MBeh>();
    types.Add<CfCmd_Unlock_AllHelmets_MBeh>();
    types.Add<CfCmd_Unlock_AllCharacters_MBeh>();
    types.Add<CfCmd_TutFinished_MBeh>();
    types.Add<CfCmd_Tut_Equip_Finish_MBeh>();
    types.Add<CfCmd_ReloadLevelCur_MBeh>();
    types.Add<CfCmd_GoToLevel_MBeh>();
    types.Add<CfCmd_ResetSaveDataAndQuit_MBeh>();

    types.Add<CfCmd_Service_Audio_PlayUiSound_MBeh>();
    types.Add<CfCmd_Service_Music_Play_MBeh>();
    // Not the same type as CfCmd_Cam_SetPriority_MBeh, which is added with the animation commands
    // and sets the priority on a camera it refers to.
    types.Add<CfCmd_Service_Cam_SetPriority_MBeh>();
    types.Add<CfCmd_Service_Cam_ShakeAt_MBeh>();
    types.Add<CfCmd_Service_ScreenFlash_Flash_MBeh>();
    types.Add<CfCmd_Service_ScreenFlash_FlashMini_MBeh>();
    types.Add<CfCmd_Service_Time_ShiftTimescaleInSec_MBeh>();
    types.Add<CfCmd_Haptic_MBeh>();
    types.Add<CfCmd_Service_Helper_SpawnCoins002_MBeh>();
    types.Add<CfCmd_CoinsMover_Begin_MBeh>();
    types.Add<CfCmd_Service_Leaderboard_Show_MBeh>();
    types.Add<CfCmd_Ad_Banner_Load_MBeh>();
    types.Add<CfCmd_Ad_Banner_Show_MBeh>();
    types.Add<CfCmd_Ad_Banner_Hide_MBeh>();

    types.Add<CfCmd_Settings_MusicOn_MBeh>();
    types.Add<CfCmd_Settings_SoundOn_MBeh>();
    types.Add<CfCmd_Settings_VibrateOn_MBeh>();
    types.Add<CfCmd_Localize_SetLang_MBeh>();
    types.Add<CfCmd_ChromaKey_Toggle_MBeh>();

    types.Add<CfCmd_Text_SetString_MBeh>();
    types.Add<CfCmd_Text_SetInt32_MBeh>();
    types.Add<CfCmd_Text_SetCoins_MBeh>();
    types.Add<CfCmd_Outline_SizeFromRect_MBeh>();
    types.Add<CfCmd_Image_Color_MBeh>();
    types.Add<CfCmd_Image_SetFilledValue_MBeh>();
    types.Add<CfCmd_Slider_SetValue_MBeh>();
    types.Add<CfCmd_Button_Interactable_MBeh>();
    types.Add<CfCmd_UiButton_NormalLoopAnim_Enabled_MBeh>();
    types.Add<CfCmd_CanvasGroup_Alpha_MBeh>();
    // Separate from CfCmd_CanvasGroup_Alpha_MBeh; neither entry stands in for the other.
    types.Add<CfCmd_CanvasGroup_Alpha_Toggle_MBeh>();
    types.Add<CfCmd_Canvas_Order_MBeh>();
}
