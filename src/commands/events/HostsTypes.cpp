/*
 * Makes the hosts that run commands and entity actions, together with displays and pool hooks,
 * known to the type registry. First each class is paired with a name that is spelled like the
 * class. Then a few methods are bound to operation names, by which they can be called. The classes
 * of those methods have all been added by then. No host is created or run here, and the registry
 * that is passed in is the only thing that changes.
 */
#include "commands/CommandsTypes.h"
#include "commands/events/CommandHosts.h"
#include "commands/events/Displays.h"
#include "commands/events/ListenerHosts.h"
#include "commands/events/PoolHooks.h"
#include "commands/events/Reactions.h"
#include "platform/content/TypeRegistry.h"

void RegisterHostTypes(TypeRegistry& types) {
    // The compiler checks the class but not the string, so a slip in the string shows up no
    // earlier than when something looks the name up. Renaming the class alone leaves the
    // registered name as it was; whatever refers to the type by that name keeps working until the
    // string changes too.
    types.Add<OnEnableDisable_GameAny_Sub_MBeh>("OnEnableDisable_GameAny_Sub_MBeh");
    types.Add<OnEnableDisable_GameStateAny_Sub_MBeh>("OnEnableDisable_GameStateAny_Sub_MBeh");
    types.Add<OnEnableDisable_SettingsAny_Sub_MBeh>("OnEnableDisable_SettingsAny_Sub_MBeh");
    types.Add<OnEnableDisable_CmdAny_Sub_MBeh>("OnEnableDisable_CmdAny_Sub_MBeh");
    types.Add<OnEnt_GameAny_Sub_MBeh>("OnEnt_GameAny_Sub_MBeh");
    types.Add<OnEnt_CmdAny_Sub_MBeh>("OnEnt_CmdAny_Sub_MBeh");
    // Differs from the row after it in the prefix alone. They are two classes, so both rows are
    // needed.
    types.Add<OnEnableDisable_GameSelf_Sub_MBeh>("OnEnableDisable_GameSelf_Sub_MBeh");
    types.Add<OnEnt_GameSelf_Sub_MBeh>("OnEnt_GameSelf_Sub_MBeh");
    types.Add<OnEnt_Dead_Commands_MBeh>("OnEnt_Dead_Commands_MBeh");
    types.Add<OnEnt_Enemy_Focused_Commands_MBeh>("OnEnt_Enemy_Focused_Commands_MBeh");
    types.Add<OnEnt_Size_Commands_MBeh>("OnEnt_Size_Commands_MBeh");
    types.Add<OnEnt_Coins_Commands_MBeh>("OnEnt_Coins_Commands_MBeh");
    types.Add<OnEnt_CoinsCollectFlag_Commands_MBeh>("OnEnt_CoinsCollectFlag_Commands_MBeh");
    types.Add<OnEnableDisable_EntCoins_Commands_MBeh>("OnEnableDisable_EntCoins_Commands_MBeh");
    types.Add<OnEnt_AnyGameSessionEnd_MBeh>("OnEnt_AnyGameSessionEnd_MBeh");
    types.Add<OnAnyInputPlayerTouchDown_MBeh>("OnAnyInputPlayerTouchDown_MBeh");
    types.Add<OnAnyInputPowerBarOn_MBeh>("OnAnyInputPowerBarOn_MBeh");
    types.Add<OnAnyPlayerReachedEnemy_MBeh>("OnAnyPlayerReachedEnemy_MBeh");

    types.Add<OnAwake_Commands_MBeh>("OnAwake_Commands_MBeh");
    types.Add<OnStart_Commands_MBeh>("OnStart_Commands_MBeh");
    types.Add<OnEnable_Commands_MBeh>("OnEnable_Commands_MBeh");
    types.Add<OnDisable_Commands_MBeh>("OnDisable_Commands_MBeh");
    // Can be started by name, through the OnManual operation below.
    types.Add<OnManual_Commands_MBeh>("OnManual_Commands_MBeh");
    types.Add<Button_Commands_MBeh>("Button_Commands_MBeh");
    // Has two operations below, OnAnimEvent and Run, which are separate methods.
    types.Add<OnAnimEvent_String_Commands_MBeh>("OnAnimEvent_String_Commands_MBeh");
    types.Add<OnEnt_PreAfterLink_Commands_MBeh>("OnEnt_PreAfterLink_Commands_MBeh");
    types.Add<OnEnt_AfterLink_Commands_MBeh>("OnEnt_AfterLink_Commands_MBeh");
    types.Add<OnEnt_BeforeUnlink_Commands_MBeh>("OnEnt_BeforeUnlink_Commands_MBeh");
    types.Add<OnPreAfterLink_EntActions_MBeh>("OnPreAfterLink_EntActions_MBeh");
    // Has no "On" in front, unlike the rows around it. The names follow no strict pattern, so take
    // the spelling from the class and not from its neighbours.
    types.Add<AfterLink_EntActions_MBeh>("AfterLink_EntActions_MBeh");
    types.Add<OnBeforeUnlink_EntActions_MBeh>("OnBeforeUnlink_EntActions_MBeh");
    // The only host of entity actions here that also gets an operation, which is Run.
    types.Add<OnEditorButton_EntActions_MBeh>("OnEditorButton_EntActions_MBeh");

    types.Add<OnCharge01_EntActions_MBeh>("OnCharge01_EntActions_MBeh");
    types.Add<OnColor_EntActions_MBeh>("OnColor_EntActions_MBeh");
    types.Add<OnDead_EntActions_MBeh>("OnDead_EntActions_MBeh");
    types.Add<OnDeadType_Switch_EntActions_MBeh>("OnDeadType_Switch_EntActions_MBeh");
    types.Add<OnHpDamageTakeThisFrame_EntActions_MBeh>("OnHpDamageTakeThisFrame_EntActions_MBeh");
    types.Add<OnMaterial_EntActions_MBeh>("OnMaterial_EntActions_MBeh");
    types.Add<OnPlayerName_EntActions_MBeh>("OnPlayerName_EntActions_MBeh");
    types.Add<OnPlayerScoreState_Switch_EntActions_MBeh>("OnPlayerScoreState_Switch_EntActions_MBeh");
    types.Add<OnShoot_EntActions_MBeh>("OnShoot_EntActions_MBeh");
    types.Add<OnShootPrepare_EntActions_MBeh>("OnShootPrepare_EntActions_MBeh");
    types.Add<OnView_State_RendererEnabled_EntActions_MBeh>("OnView_State_RendererEnabled_EntActions_MBeh");
    types.Add<OnAnyRoundActive_EntActions_MBeh>("OnAnyRoundActive_EntActions_MBeh");
    types.Add<OnEnable_SubEnt_Material_EntActions_MBeh>("OnEnable_SubEnt_Material_EntActions_MBeh");

    // Lacks the _MBeh ending that most rows have. The registered name lacks it too, as it has to
    // stay equal to the class name.
    types.Add<ScorePointFxListener>("ScorePointFxListener");
    types.Add<OnLevelProgress01_SetSlider_MBeh>("OnLevelProgress01_SetSlider_MBeh");
    types.Add<ColorMeterUi_MBeh>("ColorMeterUi_MBeh");
    types.Add<OnTriggerTimerEntId_TriggerTimer_Text_MBeh>("OnTriggerTimerEntId_TriggerTimer_Text_MBeh");
    types.Add<Text_LevelI_MBeh>("Text_LevelI_MBeh");
    types.Add<Text_Rating_MBeh>("Text_Rating_MBeh");
    types.Add<OnEnable_SetHRelative_MBeh>("OnEnable_SetHRelative_MBeh");
    types.Add<OnAwake_DevMenu_ShowHide_MBeh>("OnAwake_DevMenu_ShowHide_MBeh");
    types.Add<StrToAnimClipMBeh>("StrToAnimClipMBeh");
    // The player has an operation, Play; the class in the row above has none.
    types.Add<StrToAnimClipPlayerMBeh>("StrToAnimClipPlayerMBeh");

    types.Add<OnBeforeAcquire_AfterLink_MBeh>("OnBeforeAcquire_AfterLink_MBeh");
    types.Add<OnBeforeRelease_BeforeUnlink_MBeh>("OnBeforeRelease_BeforeUnlink_MBeh");
    types.Add<BeforeAcquireEnable_BeforeReleaseDisable_Animator>("BeforeAcquireEnable_BeforeReleaseDisable_Animator");
    types.Add<BeforeRelease_Anim_Reset_MBeh>("BeforeRelease_Anim_Reset_MBeh");
    types.Add<BeforeRelease_Anim_ResetRoot_MBeh>("BeforeRelease_Anim_ResetRoot_MBeh");
    types.Add<Proxy_MBeh>("Proxy_MBeh");

    // The member pointer carries the class, which ties the operation to that class as well as to
    // its name. Operation works out the class and the signature from the pointer, so adding an
    // overload to one of these methods can make its address ambiguous and stop the build here.
    types.Operation("OnManual", &OnManual_Commands_MBeh::OnManual);
    types.Operation("OnButton", &Button_Commands_MBeh::OnButton);
    types.Operation("OnAnimEvent", &OnAnimEvent_String_Commands_MBeh::OnAnimEvent);
    // The name Run is bound again in the next row, for another class. The two do not clash in
    // code, since each pointer names its own class, but a search for the string finds both.
    types.Operation("Run", &OnAnimEvent_String_Commands_MBeh::Run);
    types.Operation("Run", &OnEditorButton_EntActions_MBeh::Run);
    types.Operation("Play", &StrToAnimClipPlayerMBeh::Play);
}
