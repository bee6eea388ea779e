/*
 * Enters the behaviours of the wiring headers into the type registry it is handed, then names the
 * methods that can be called on some of them. It keeps no state of its own; what it does is
 * entirely a matter of which types and names are listed.
 */
#include "platform/content/TypeRegistry.h"
#include "wiring/CommandsTypes.h"
#include "wiring/events/CommandHosts.h"
#include "wiring/events/Displays.h"
#include "wiring/events/ListenerHosts.h"
#include "wiring/events/PoolHooks.h"
#include "wiring/events/Reactions.h"

// Nothing here discovers types by itself, so a behaviour added to one of the headers needs a line
// of its own.
void RegisterHostTypes(TypeRegistry& types) {
    types.Add<OnEnableDisable_GameAny_Sub_MBeh>();
    types.Add<OnEnableDisable_GameStateAny_Sub_MBeh>();
    types.Add<OnEnableDisable_SettingsAny_Sub_MBeh>();
    types.Add<OnEnableDisable_CmdAny_Sub_MBeh>();
    types.Add<OnEnt_GameAny_Sub_MBeh>();
    types.Add<OnEnt_CmdAny_Sub_MBeh>();
    types.Add<OnEnableDisable_GameSelf_Sub_MBeh>();
    types.Add<OnEnt_GameSelf_Sub_MBeh>();
    // The hosts above hand an entity to a list of subscriptions; from here on each listens to one
    // event of its own.
    types.Add<OnEnt_Dead_Commands_MBeh>();
    types.Add<OnEnt_Enemy_Focused_Commands_MBeh>();
    types.Add<OnEnt_Size_Commands_MBeh>();
    types.Add<OnEnt_Coins_Commands_MBeh>();
    types.Add<OnEnt_CoinsCollectFlag_Commands_MBeh>();
    types.Add<OnEnableDisable_EntCoins_Commands_MBeh>();
    types.Add<OnEnt_AnyGameSessionEnd_MBeh>();
    types.Add<OnAnyInputPlayerTouchDown_MBeh>();
    types.Add<OnAnyInputPowerBarOn_MBeh>();
    types.Add<OnAnyPlayerReachedEnemy_MBeh>();

    // These differ only in the moment they act. The running itself sits in CommandHost and
    // ActionHost, which are shared bases and are not listed.
    types.Add<OnAwake_Commands_MBeh>();
    types.Add<OnStart_Commands_MBeh>();
    types.Add<OnEnable_Commands_MBeh>();
    types.Add<OnDisable_Commands_MBeh>();
    types.Add<OnManual_Commands_MBeh>();
    types.Add<Button_Commands_MBeh>();
    types.Add<OnAnimEvent_String_Commands_MBeh>();
    types.Add<OnEnt_PreAfterLink_Commands_MBeh>();
    types.Add<OnEnt_AfterLink_Commands_MBeh>();
    types.Add<OnEnt_BeforeUnlink_Commands_MBeh>();
    types.Add<OnPreAfterLink_EntActions_MBeh>();
    types.Add<AfterLink_EntActions_MBeh>();
    types.Add<OnBeforeUnlink_EntActions_MBeh>();
    types.Add<OnEditorButton_EntActions_MBeh>();

    types.Add<OnCharge01_EntActions_MBeh>();
    types.Add<OnColor_EntActions_MBeh>();
    types.Add<OnDead_EntActions_MBeh>();
    types.Add<OnDeadType_Switch_EntActions_MBeh>();
    types.Add<OnHpDamageTakeThisFrame_EntActions_MBeh>();
    types.Add<OnMaterial_EntActions_MBeh>();
    types.Add<OnPlayerName_EntActions_MBeh>();
    types.Add<OnPlayerScoreState_Switch_EntActions_MBeh>();
    types.Add<OnShoot_EntActions_MBeh>();
    types.Add<OnShootPrepare_EntActions_MBeh>();
    types.Add<OnView_State_RendererEnabled_EntActions_MBeh>();
    types.Add<OnAnyRoundActive_EntActions_MBeh>();
    types.Add<OnEnable_SubEnt_Material_EntActions_MBeh>();

    types.Add<ScorePointFxListener>();
    types.Add<OnLevelProgress01_SetSlider_MBeh>();
    types.Add<ColorMeterUi_MBeh>();
    // Its base is not listed, as it leaves OnTrigger_Timer to the derived display.
    types.Add<OnTriggerTimerEntId_TriggerTimer_Text_MBeh>();
    types.Add<Text_LevelI_MBeh>();
    types.Add<Text_Rating_MBeh>();
    types.Add<OnEnable_SetHRelative_MBeh>();
    types.Add<OnAwake_DevMenu_ShowHide_MBeh>();
    // Holds the clips by key; the player on the next line refers to one of these and looks its key
    // up there.
    types.Add<StrToAnimClipMBeh>();
    types.Add<StrToAnimClipPlayerMBeh>();

    types.Add<OnBeforeAcquire_AfterLink_MBeh>();
    types.Add<OnBeforeRelease_BeforeUnlink_MBeh>();
    types.Add<BeforeAcquireEnable_BeforeReleaseDisable_Animator>();
    // This and the next type supply the Keep, Restore and EnableAnimators that PoseReset leaves
    // pure, which is why PoseReset itself cannot be listed.
    types.Add<BeforeRelease_Anim_Reset_MBeh>();
    types.Add<BeforeRelease_Anim_ResetRoot_MBeh>();
    types.Add<Proxy_MBeh>();

    // The names are plain strings, so renaming a method leaves its registered name as it was.
    types.Operation("OnManual", &OnManual_Commands_MBeh::OnManual);
    types.Operation("OnButton", &Button_Commands_MBeh::OnButton);
    // The one operation here that takes an argument, the event's text.
    types.Operation("OnAnimEvent", &OnAnimEvent_String_Commands_MBeh::OnAnimEvent);
    // Repeats the last event with its stored text. The name is used twice, and the class in the
    // method pointer tells the two apart.
    types.Operation("Run", &OnAnimEvent_String_Commands_MBeh::Run);
    types.Operation("Run", &OnEditorButton_EntActions_MBeh::Run);
    types.Operation("Play", &StrToAnimClipPlayerMBeh::Play);
}
