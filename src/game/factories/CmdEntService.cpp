/*
 * Turns calls into command entities: each method passes one or more components to Issue on the cmd
 * context and returns the entity it gets back, and nothing here carries a command out. The Begin
 * and End methods of restore, restart, continue, win and lose also switch a running flag in the
 * gameState context, so they must be called in pairs. Win and lose first pass through EndPlay,
 * which stops play and records the result. State is changed before the command is issued, so
 * whoever sees the command finds the state already up to date.
 */
#include "game/factories/CmdEntService.h"

#include "game/factories/Issue.h"
#include "game/ids/Ids.h"

namespace {

// Shared by GameWin_Begin and GameLose_Begin, so that both endings leave the same state behind:
// play inactive and the result stored. No method of this service sets Game_Active back to true;
// GameRestart_Begin and GameContinue_Begin raise only their own flags.
void EndPlay(Contexts& contexts, Game_Result result) {
    contexts.gameState.ReplaceGame_Active(false);
    contexts.gameState.ReplaceGame_ResultPrev(result);
}

}  // namespace

// Both ids are plain ints, so the compiler accepts them in either order; selfId comes first.
CmdEntity& CmdEntService::Collision(Contexts& contexts, int selfId, int otherId) {
    return Issue(contexts.cmd, CollisionComponent{selfId, otherId});
}

CmdEntity& CmdEntService::GameOver_Check(Contexts& contexts) { return Issue(contexts.cmd, GameOver_CheckComponent{}); }

CmdEntity& CmdEntService::PlayerDied(Contexts& contexts, const std::string& reason) {
    return Issue(contexts.cmd, PlayerDiedComponent{reason});
}

// The leading :: is needed: inside this method the bare name finds the method itself, which hides
// the component type. The same holds for MapSection_IdLoaded, BoughtCharIEvnt and
// Cam_Target_Refresh.
CmdEntity& CmdEntService::GamePurgeCmd(Contexts& contexts) { return Issue(contexts.cmd, ::GamePurgeCmd{}); }

CmdEntity& CmdEntService::Scene_Unload(Contexts& contexts, const std::string& sceneName) {
    return Issue(contexts.cmd, Scene_UnloadComponent{sceneName});
}

CmdEntity& CmdEntService::LevelCleaned(Contexts& contexts) { return Issue(contexts.cmd, LevelCleanedComp{}); }

CmdEntity& CmdEntService::ShouldLoadMapSection(Contexts& contexts) {
    return Issue(contexts.cmd, MapSection_ShouldLoadComponent{});
}

CmdEntity& CmdEntService::MapSection_IdLoaded(Contexts& contexts, int id_GameEnt_Pivot) {
    return Issue(contexts.cmd, ::MapSection_IdLoaded{id_GameEnt_Pivot});
}

CmdEntity& CmdEntService::Mouse_DragEnd(Contexts& contexts) { return Issue(contexts.cmd, Mouse_DragEndComponent{}); }

CmdEntity& CmdEntService::ScoreDiff(Contexts& contexts, int score) {
    return Issue(contexts.cmd, Score_DiffComponent{score});
}

CmdEntity& CmdEntService::BuyCharCmd(Contexts& contexts) { return Issue(contexts.cmd, BuyCharComponent{}); }

CmdEntity& CmdEntService::BoughtCharIEvnt(Contexts& contexts, int index) {
    return Issue(contexts.cmd, ::BoughtCharIEvnt{index});
}

// Issues two commands, the sound and then the lack of money. Only the second is returned, so a
// component that the caller adds lands on the NoMoney entity and not on the sound.
CmdEntity& CmdEntService::NoMoneyEvnt(Contexts& contexts, int amount) {
    Audio_Ui_PlaySoundId(contexts, SoundIds::Shop_NoMoney);
    return Issue(contexts.cmd, NoMoneyComponent{amount});
}

// Within this service only GameRestore_End lowers this flag again, so a path that begins a restore
// must also reach its end.
CmdEntity& CmdEntService::GameRestore_Begin(Contexts& contexts) {
    contexts.gameState.isGameRestore_Running(true);
    return Issue(contexts.cmd, GameRestore_BeginComponent{});
}

CmdEntity& CmdEntService::GameRestore_End(Contexts& contexts) {
    contexts.gameState.isGameRestore_Running(false);
    return Issue(contexts.cmd, GameRestore_EndComponent{});
}

// Starting has no running flag, unlike restore, restart, continue, win and lose. Code that must
// know of a start has to react to the command.
CmdEntity& CmdEntService::GameStart_Begin(Contexts& contexts) {
    return Issue(contexts.cmd, GameStart_BeginComponent{});
}

CmdEntity& CmdEntService::GameStart_End(Contexts& contexts) { return Issue(contexts.cmd, GameStart_EndComponent{}); }

CmdEntity& CmdEntService::GameRestart_Begin(Contexts& contexts) {
    contexts.gameState.isGameRestart_Running(true);
    return Issue(contexts.cmd, GameRestart_BeginComponent{});
}

CmdEntity& CmdEntService::GameRestart_End(Contexts& contexts) {
    contexts.gameState.isGameRestart_Running(false);
    return Issue(contexts.cmd, GameRestart_EndComponent{});
}

CmdEntity& CmdEntService::GameContinue_Begin(Contexts& contexts) {
    contexts.gameState.isGameContinue_Running(true);
    return Issue(contexts.cmd, GameContinue_BeginComponent{});
}

CmdEntity& CmdEntService::GameContinue_End(Contexts& contexts) {
    contexts.gameState.isGameContinue_Running(false);
    return Issue(contexts.cmd, GameContinue_EndComponent{});
}

// EndPlay runs first, so while the win flag is up play is already inactive and the result already
// reads Win.
CmdEntity& CmdEntService::GameWin_Begin(Contexts& contexts) {
    EndPlay(contexts, Game_Result::Win);
    contexts.gameState.isGameWin_Running(true);
    return Issue(contexts.cmd, GameWin_BeginComponent{});
}

// Lowers the flag alone. The stored result and the inactive state stay, so they can still be read
// after the win sequence.
CmdEntity& CmdEntService::GameWin_End(Contexts& contexts) {
    contexts.gameState.isGameWin_Running(false);
    return Issue(contexts.cmd, GameWin_EndComponent{});
}

CmdEntity& CmdEntService::GameLose_Begin(Contexts& contexts) {
    EndPlay(contexts, Game_Result::Lose);
    contexts.gameState.isGameLose_Running(true);
    return Issue(contexts.cmd, GameLose_BeginComponent{});
}

CmdEntity& CmdEntService::GameLose_End(Contexts& contexts) {
    contexts.gameState.isGameLose_Running(false);
    return Issue(contexts.cmd, GameLose_EndComponent{});
}

// Changes no state, so it neither opens nor closes the span between GameWin_Begin and GameWin_End.
CmdEntity& CmdEntService::GameWin_BeginStand(Contexts& contexts) {
    return Issue(contexts.cmd, GameWin_BeginStandComponent{});
}

CmdEntity& CmdEntService::Cam_Target_Refresh(Contexts& contexts) { return Issue(contexts.cmd, ::Cam_Target_Refresh{}); }

// The value comes last here but first in the Hit methods. Ints and floats convert silently in a
// call, so a mix-up compiles. For giver 7, taker 1 and value 3, write (contexts, 7, 1, 3) here and
// (contexts, 3, 7, 1) there.
CmdEntity& CmdEntService::Hp_Damage(Contexts& contexts, int id_GameEnt_Giver, int id_GameEnt_Taker, float value) {
    return Issue(contexts.cmd, Hp_DamageComponent{id_GameEnt_Giver, id_GameEnt_Taker, value});
}

CmdEntity& CmdEntService::GameSession_Begin(Contexts& contexts, int id_GameEnt) {
    return Issue(contexts.cmd, GameSession_BeginComponent{id_GameEnt});
}

CmdEntity& CmdEntService::GameSession_End(Contexts& contexts, int id_GameEnt) {
    return Issue(contexts.cmd, GameSession_EndComponent{id_GameEnt});
}

CmdEntity& CmdEntService::Coins_Collected(Contexts& contexts, int coins, int id_GameEnt) {
    return Issue(contexts.cmd, Coins_CollectedComponent{coins, id_GameEnt});
}

CmdEntity& CmdEntService::Audio_Ui_PlaySoundId(Contexts& contexts, const std::string& soundId) {
    return Issue(contexts.cmd, Audio_Ui_PlaySoundIdComponent{soundId});
}

CmdEntity& CmdEntService::Audio_Ui_StopSoundId(Contexts& contexts, const std::string& soundId) {
    return Issue(contexts.cmd, Audio_Ui_StopSoundIdComponent{soundId});
}

CmdEntity& CmdEntService::Level_Progress01_Refresh(Contexts& contexts) {
    return Issue(contexts.cmd, Level_Progress01_RefreshComponent{});
}

CmdEntity& CmdEntService::Input_Player_TouchDown(Contexts& contexts) {
    return Issue(contexts.cmd, Input_Player_TouchDownComponent{});
}

CmdEntity& CmdEntService::Player_ReachedFirstEnemy(Contexts& contexts) {
    return Issue(contexts.cmd, Player_ReachedFirstEnemyComponent{});
}

CmdEntity& CmdEntService::Enemy_Died(Contexts& contexts, int id_GameEnt) {
    return Issue(contexts.cmd, Enemy_DiedComponent{id_GameEnt});
}

// Carries no id, unlike Enemy_Died, so a receiver has to find out for itself which enemy is meant.
CmdEntity& CmdEntService::Enemy_BattleBegin(Contexts& contexts) {
    return Issue(contexts.cmd, Enemy_BattleBeginComponent{});
}

// Puts three components on one entity: the kind of hit, the pair and the value. A system can thus
// match this kind alone, or hits of every kind through Hit_GiverTakerComponent.
CmdEntity& CmdEntService::Hit_Regular(Contexts& contexts, float value, int id_GameEnt_Giver, int id_GameEnt_Taker) {
    return Issue(contexts.cmd, Hit_RegularComponent{}, Hit_GiverTakerComponent{id_GameEnt_Giver, id_GameEnt_Taker},
                 Hit_ValueComponent{value});
}

CmdEntity& CmdEntService::Hit_Perfect(Contexts& contexts, float value, int id_GameEnt_Giver, int id_GameEnt_Taker) {
    return Issue(contexts.cmd, Hit_PerfectComponent{}, Hit_GiverTakerComponent{id_GameEnt_Giver, id_GameEnt_Taker},
                 Hit_ValueComponent{value});
}

// A miss carries the pair and the value too. Code that matches on those two must check the kind as
// well, or it will count misses as blows.
CmdEntity& CmdEntService::Hit_Miss(Contexts& contexts, float value, int id_GameEnt_Giver, int id_GameEnt_Taker) {
    return Issue(contexts.cmd, Hit_MissComponent{}, Hit_GiverTakerComponent{id_GameEnt_Giver, id_GameEnt_Taker},
                 Hit_ValueComponent{value});
}

CmdEntity& CmdEntService::Achieve_Claim(Contexts& contexts, int id_AchieveEnt) {
    return Issue(contexts.cmd, Achieve_ClaimComponent{id_AchieveEnt});
}

CmdEntity& CmdEntService::Equip_Buy(Contexts& contexts, Equip_Group equipGroup) {
    return Issue(contexts.cmd, Equip_BuyComponent{equipGroup});
}

// Issued for either outcome, so its arrival alone does not mean that the purchase went through;
// read isSuccess.
CmdEntity& CmdEntService::Equip_Buy_Result(Contexts& contexts, Equip_Group equipGroup, bool isSuccess) {
    return Issue(contexts.cmd, Equip_Buy_ResultComponent{equipGroup, isSuccess});
}

CmdEntity& CmdEntService::StartPlayer(Contexts& contexts) { return Issue(contexts.cmd, StartPlayerComponent{}); }
