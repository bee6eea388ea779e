/*
 * Registers the game's systems in six groups and gives the game controller the functions that do
 * so. AssembleGame stores three functions and calls none of them. When AddFeatures is called, it
 * makes one child feature per group, and each Add places a system behind those already there. The
 * systems are linked here by order and by the contexts they share, so moving a line changes what a
 * system finds when it runs. AddLevelServices stands apart and fills the level entries of the
 * service registry.
 */
#include "app/Features.h"

#include "base/catalogues/Trophies.h"
#include "base/factories/PreEntService.h"
#include "base/online/GameAnalytics.h"
#include "base/services/DestroySystems.h"
#include "base/settings/SavedChoices.h"
#include "base/startup/GameController.h"
#include "base/views/ViewService.h"
#include "fight/arena/StandHits.h"
#include "fight/chain/Approach.h"
#include "fight/dormant/Characters.h"
#include "fight/dormant/Match.h"
#include "fight/dormant/Shooting.h"
#include "fight/flow/Outcome.h"
#include "fight/flow/Restore.h"
#include "fight/flow/Start.h"
#include "fight/hits/Damage.h"
#include "fight/hits/FallHits.h"
#include "fight/hits/Tap.h"
#include "fight/levels/LevelChoice.h"
#include "fight/levels/LevelList.h"
#include "fight/levels/MapSections.h"
#include "fight/rewards/Kills.h"
#include "fight/rewards/Loot.h"
#include "fight/rewards/Score.h"
#include "fight/triggers/Actions.h"
#include "fight/triggers/Conditions.h"
#include "meta/MissionProgress.h"
#include "meta/OwnedHelmets.h"
#include "meta/Upgrades.h"

// The order is part of the rules: a command made during a pass is seen only by the systems after its maker.
namespace {

// These read the save, and write it back.
void AddInitSystems(Feature& feature, Contexts& contexts) {
    feature.Add<Lang_Init_System>(contexts);
    feature.Add<Sound_Settings_Init_System>(contexts);
    feature.Add<Init_PlayerViewRes_System>(contexts);
    feature.Add<Trophies_InitSystem>(contexts);
    feature.Add<Analytics_Init_System>(contexts);
    feature.Add<Level_Init_System>(contexts);
}

// Triggers fire, and pre-commands become commands.
void AddPreSystems(Feature& feature, Contexts& contexts) {
    // The two trigger checks come before the system that runs the actions of activated triggers,
    // so a trigger that fires here can have its actions run in the same pass rather than one pass
    // later.
    feature.Add<Trigger_TimerSystem>(contexts);
    feature.Add<Trigger_DistanceSystem>(contexts);
    feature.Add<OnTriggerActivated_EventOnActivated_TriggerActionRun_System>(contexts);
    feature.Add<Trigger_OnTimer_ChargeProgress01Refresh_System>(contexts);
    feature.Add<ValidateBuyCharSystem>(contexts);
    feature.Add<PreToCmd_CoinsCollected_System>(contexts);
    feature.Add<PreToCmd_AudioUiPlaySoundId_System>(contexts);
    feature.Add<PreToCmd_AudioUiStopSoundId_System>(contexts);
    // Last in the group, once the systems above have had their turn with the pre-entities. It is
    // given one context and not the whole set, since its type parameter fixes the kind of entity
    // it handles.
    feature.Add<DestroySystem<PreEntity>>(contexts.pre);
}

// Commands are carried out: the game flow, taps and purchases.
void AddCommandSystems(Feature& feature, Contexts& contexts) {
    feature.Add<Trigger_Action_SpawnerSpawnCmd_System>(contexts);
    feature.Add<Trigger_Action_CheckGameOver_System>(contexts);
    feature.Add<Trigger_Action_FlagDestroyGameEnt_System>(contexts);
    feature.Add<Trigger_Action_FlagDestroyTrigEnt_System>(contexts);
    feature.Add<Trigger_Action_FlagDestroyTrigEnt_CompareOp_ActivatedCount_System>(contexts);
    // The three cleanup systems close the block of trigger actions: placed higher, they could
    // clear what an action below them has still to read.
    feature.Add<Trigger_Action_Cleanup_ReplaceActivated_System>(contexts);
    feature.Add<Trigger_Action_Cleanup_ReplaceTimer_System>(contexts);
    feature.Add<Trigger_Action_Run_Cleanup_System>(contexts);

    feature.Add<BuyCharCmdSystem>(contexts);
    feature.Add<ShootSystem>(contexts);
    feature.Add<OnMaterialScoreGiver_RefreshPlayerScore_System>(contexts);
    feature.Add<OnScore_SetPlayerScoreState_System>(contexts);

    // Each Begin stands directly before its End. The pairs also have an order among themselves: a
    // command for the start pair made by the restart pair, which comes later, would not be seen
    // until the next pass, while one made by the restore pair would be seen in this one.
    feature.Add<GameWin_BeginSystem>(contexts);
    feature.Add<GameWin_EndSystem>(contexts);
    feature.Add<GameLose_BeginSystem>(contexts);
    feature.Add<GameLose_EndSystem>(contexts);
    feature.Add<GamePurgeSystem>(contexts);
    feature.Add<GameRestore_BeginSystem>(contexts);
    feature.Add<GameRestore_EndSystem>(contexts);
    feature.Add<GameStart_BeginSystem>(contexts);
    feature.Add<GameStart_EndSystem>(contexts);
    feature.Add<GameRestart_BeginSystem>(contexts);
    feature.Add<GameRestart_EndSystem>(contexts);
    feature.Add<GameContinue_BeginSystem>(contexts);
    feature.Add<GameContinue_EndSystem>(contexts);

    // Works out the result of a touch, so it must precede the six systems below that answer a hit;
    // after them, a tap would take effect one pass late.
    feature.Add<OnInputPlayerTouchDown_CalcHitResult_System>(contexts);
    feature.Add<OnHit_Regular_Fall_System>(contexts);
    feature.Add<OnHit_Perfect_Fall_System>(contexts);
    feature.Add<OnHit_Miss_Fall_System>(contexts);
    feature.Add<OnHit_Regular_Stand_System>(contexts);
    feature.Add<OnHit_Perfect_Stand_System>(contexts);
    feature.Add<OnHit_Miss_Stand_System>(contexts);

    feature.Add<Shop_Init_System>(contexts);
    feature.Add<Equip_Init_System>(contexts);
    feature.Add<Equip_Tut_Init_System>(contexts);
    feature.Add<OnEquipBuy_IncreaseEquipLevelI_System>(contexts);
    feature.Add<OnEquipI_ReplaceEquipValues_System>(contexts);
    feature.Add<OnPlayerDied_Show_ReviveOrRestartLayer_System>(contexts);
}

// The consequences: damage, death, rewards and achievements.
void AddGameSystems(Feature& feature, Contexts& contexts) {
    feature.Add<AddScoreDiff_ToStaticPlayerScoreSystem>(contexts);
    feature.Add<CoinsCollectedSystem>(contexts);
    feature.Add<CoinsCollectFlag_CleanupSystem>(contexts);
    feature.Add<HealSystem>(contexts);
    feature.Add<DamageSystem>(contexts);
    feature.Add<Cleanup_HpDamageTakeThisFrame_System>(contexts);
    feature.Add<OnKilledSystem>(contexts);
    feature.Add<OnDead_FlagDestroySystem>(contexts);
    feature.Add<OnDestroySystem>(contexts);
    feature.Add<Cleanup_HpDamageGiveTrigger_System>(contexts);
    feature.Add<OnHpDamageTakeThisFrame_PowerMultSystem>(contexts);

    feature.Add<OnDeadHitInfo_AddScore_System>(contexts);
    feature.Add<BestScoreSystem>(contexts);
    feature.Add<OnHpDamageTakeThisFrame_Chest_SpawnCoinsSystem>(contexts);
    feature.Add<HitPefrectFlag_CleanupSystem>(contexts);
    feature.Add<OnEnemyDead_EnemyDied_System>(contexts);
    feature.Add<OnEnemyDead_SpawnCoins_System>(contexts);
    feature.Add<OnEnemyDeadMegaBoss_ChestVisible_System>(contexts);
    feature.Add<OnEnemyDeadChest_SpawnTrophyPart_System>(contexts);

    feature.Add<CheckEnemyCur_PlayerPreAttackState_System>(contexts);
    feature.Add<CheckEnemyCur_PlayerReachedEnemy_System>(contexts);
    feature.Add<OnPlayerReachedEnemy_EnemyFocused_FogSet_EnemyBattleBegin_System>(contexts);
    feature.Add<OnEnemyBattleBegin_System>(contexts);
    feature.Add<CheckEnemyCur_PlayerReachedMin_HitMiss_System>(contexts);
    feature.Add<OnEnemyCur_RefreshEnemyCurPower_System>(contexts);
    feature.Add<OnPower_RefreshEnemyCurPower_System>(contexts);

    feature.Add<OnEnemyDead_Increase_BossDeadCount_System>(contexts);
    feature.Add<Achieve_Init_System>(contexts);
    feature.Add<OnLevelI_AchieveComplete_System>(contexts);
    feature.Add<OnEquipLevelI_AchieveComplete_System>(contexts);
    feature.Add<OnBossDeadCount_AchieveComplete_System>(contexts);
    feature.Add<OnMegaBossDeadCount_AchieveComplete_System>(contexts);
    feature.Add<OnAchieveClaimed_System>(contexts);

    feature.Add<OnLoadLevelSection_SetLevelEnemyTotal_System>(contexts);
    feature.Add<OnEnemyDead_IncreaseLevelEnemyKilled_GameOverCheckDelayed_System>(contexts);
    feature.Add<LevelProgress01_System>(contexts);
    // Follows the achievement and level progress systems, so that the changes they make are in
    // place when it runs; higher up, it would leave them to a later pass.
    feature.Add<OnProgressChanged_Save_System>(contexts);
    // Here as well as below, so that listeners hear of a view's release before it happens.
    feature.Add<FlagReleaseView_IfEntIsDestroy_System>(contexts);
}

// Sits between the game systems and the destroy systems, so that listeners can be told of this
// pass's changes while the entities concerned still exist.
void AddEventSystems(Feature& feature, Contexts& contexts) { feature.Add<AllEventSystems>(contexts); }

// Views go before their entities.
void AddDestroySystems(Feature& feature, Contexts& contexts) {
    // Flagging comes first, then release, then destruction: what is flagged here can be released
    // by the third system and destroyed by the last five in the same pass.
    feature.Add<OnSceneUnload_Flag_System>(contexts);
    feature.Add<FlagReleaseView_IfEntIsDestroy_System>(contexts);
    feature.Add<ReleaseViewSystem>(contexts);
    feature.Add<OnSceneUnload_SceneManager_System>(contexts);
    // One destroy system per kind of entity, each with the matching context. Pre-entities are not
    // in this list because their own group ends with theirs.
    feature.Add<DestroySystem<GameEntity>>(contexts.game);
    feature.Add<DestroySystem<SettingsEntity>>(contexts.settings);
    feature.Add<DestroySystem<CmdEntity>>(contexts.cmd);
    feature.Add<DestroySystem<GameStateEntity>>(contexts.gameState);
    feature.Add<DestroySystem<TrigEntity>>(contexts.trig);
}

void AddLevelServices(Contexts& contexts, Ref<Asset> levelGenObj) {
    Services& registry = contexts.Services;
    registry.Levels = registry.Own<Levels>();
    registry.MapSectionPrefabs = registry.Own<MapSectionService>(levelGenObj.As<LevelGenObj>());
    // Must come last: it is called on the entry just assigned, and is given the contexts, through
    // which the registry and both new entries can be reached.
    registry.MapSectionPrefabs->RefreshPrefabs(contexts);
}

// The groups run in the order of these calls. For example, a pre-entity made by a game system
// misses PreSystems, which has already run, and waits for the next pass; a command made by a
// pre-system is met by CommandSystems in the same one.
void AddFeatures(Contexts& contexts, Feature& root) {
    AddInitSystems(root.Add<Feature>("InitSystems"), contexts);
    AddPreSystems(root.Add<Feature>("PreSystems"), contexts);
    AddCommandSystems(root.Add<Feature>("CommandSystems"), contexts);
    AddGameSystems(root.Add<Feature>("GameSystems"), contexts);
    AddEventSystems(root.Add<Feature>("EventSystems"), contexts);
    AddDestroySystems(root.Add<Feature>("DestroySystems"), contexts);
}

}  // namespace

void AssembleGame() {
    GameAssembly& assembly = GameAssembly::current();
    assembly.addLevelServices = AddLevelServices;
    assembly.addFeatures = AddFeatures;
    assembly.chooseLevel = Utils::Level_ChooseSaved;
}
