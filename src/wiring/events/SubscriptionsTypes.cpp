/*
 * Adds the concrete subscription behaviours to the type registry it is given, one call for each
 * type. The calls stand in blocks that follow the source in the type's name: CmdAny, GameAny,
 * GameSelf, GameStateAny and SettingsAny. The types themselves come from the included headers, and
 * no logic of theirs is found here.
 */
#include "platform/content/TypeRegistry.h"
#include "wiring/CommandsTypes.h"
#include "wiring/events/ChangeSubscriptions.h"

// Nothing gathers the types by itself: a new subscription needs its own line here. As the names
// are template arguments, renaming or removing a type stops the build at its line instead of
// surfacing when content is loaded.
void RegisterSubscriptionTypes(TypeRegistry& types) {
    types.Add<Sub_Ent_CmdAny_HitRegular_Commands_MBeh>();
    types.Add<Sub_Ent_CmdAny_HitPerfect_Commands_MBeh>();
    types.Add<Sub_Ent_CmdAny_HitMiss_Commands_MBeh>();
    types.Add<Sub_Ent_CmdAny_GameWinBegin_Commands_MBeh>();
    // A separate type from GameWinBegin above, so both lines are needed.
    types.Add<Sub_Ent_CmdAny_GameWinBeginStand_MBeh>();
    types.Add<Sub_Ent_CmdAny_GameLoseBegin_Commands_MBeh>();
    types.Add<Sub_Ent_CmdAny_GameContinueBegin_Commands_MBeh>();
    types.Add<Sub_Ent_CmdAny_PlayerDied_Commands_MBeh>();
    types.Add<Sub_Ent_CmdAny_PlayerReachedFirstEnemy_Commands_MBeh>();
    types.Add<Sub_Ent_CmdAny_EnemyDied_Commands_MBeh>();
    types.Add<Sub_Ent_CmdAny_EquipBuyResult_Commands_MBeh>();
    types.Add<Sub_Ent_GameAny_EnemyCurPower_Commands_MBeh>();
    types.Add<Sub_Ent_GameAny_ScoreBest_Commands_MBeh>();
    // EnemyFocused comes back in the GameSelf block. Those are two types, not a repeated line.
    types.Add<Sub_Ent_GameAny_EnemyFocused_Commands_MBeh>();
    types.Add<Sub_Ent_GameAny_PlayerReachedEnemy_Commands_MBeh>();
    types.Add<Sub_Ent_GameSelf_PlayerState_Commands_MBeh>();
    types.Add<Sub_Ent_GameSelf_Hp_Commands_MBeh>();
    types.Add<Sub_Ent_GameSelf_Power_Commands_MBeh>();
    types.Add<Sub_Ent_GameSelf_BossHandsStepI_MBeh>();
    types.Add<Sub_Ent_GameSelf_LevelCurI_Commands_MBeh>();
    types.Add<Sub_Ent_GameSelf_Player_ViewRes_Commands_MBeh>();
    types.Add<Sub_Ent_GameSelf_ViewResId_MBeh>();
    types.Add<Sub_Ent_GameSelf_EquipVisualLevelI_Commands_MBeh>();
    types.Add<Sub_Ent_GameSelf_Visible_Commands_MBeh>();
    types.Add<Sub_Ent_GameSelf_StatePerfect_Commands_MBeh>();
    types.Add<Sub_Ent_GameSelf_StateShaky_Commands_MBeh>();
    types.Add<Sub_Ent_GameSelf_Coins_Commands_MBeh>();
    types.Add<Sub_Ent_GameSelf_Score_Commands_MBeh>();
    types.Add<Sub_Ent_GameSelf_Size_Commands_MBeh>();
    types.Add<Sub_Ent_GameSelf_Dead_Commands_MBeh>();
    // Distinct from the Dead type before it; content may use either one.
    types.Add<Sub_Ent_GameSelf_DeadRemoved_Commands_MBeh>();
    types.Add<Sub_Ent_GameSelf_EnemyFocused_Commands_MBeh>();
    types.Add<Sub_Ent_GameSelf_DamageGiveTrigger_Commands_MBeh>();
    types.Add<Sub_Ent_GameSelf_DamageTakeThisFrame_Commands_MBeh>();
    types.Add<Sub_Ent_GameStateAny_AdRewardAvailable_MBeh>();
    types.Add<Sub_Ent_GameStateAny_AdInterReady_MBeh>();
    types.Add<Sub_Ent_GameStateAny_DevMenuChromaKey_MBeh>();
    types.Add<Sub_Ent_GameStateAny_CoinsCollectedInThisLevel_Commands_MBeh>();
    types.Add<Sub_Ent_GameStateAny_UnlockedHelmets_MBeh>();
    types.Add<Sub_Ent_GameStateAny_EnemySize_Commands_MBeh>();
    types.Add<Sub_Ent_GameStateAny_Lang_Commands_MBeh>();
    types.Add<Sub_Ent_SettingsAny_MusicOn_Commands_MBeh>();
    types.Add<Sub_Ent_SettingsAny_SoundOn_Commands_MBeh>();
    types.Add<Sub_Ent_SettingsAny_VibrateOn_Commands_MBeh>();
}
