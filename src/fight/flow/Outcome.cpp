/*
 * Carries an attempt from its win or loss to the command that reloads the level. A win waits,
 * saves, shows its window, fades and goes through GoToNextLevel; the ways to lose meet in
 * AfterFullPlayerDeath. Level_WonNextI ties the two to the save: a win sets it, a loss or the
 * reload removes it. The waits are bound to the session, so a reload in between drops the steps
 * still to come.
 */
#include "fight/flow/Outcome.h"

#include "base/startup/GameController.h"
#include "fight/EntityLookups.h"
#include "fight/Fighters.h"
#include "fight/flow/Session.h"
#include "fight/rewards/Loot.h"
#include "platform/ui/View.h"

namespace {

constexpr float kBeforeFadeSec = 0.5f;
constexpr float kFadeSec = 0.5f;
constexpr float kAfterDeathAnimationSec = 0.01f;

// Which enemy of the chain the attempt got to, from 1.
int StageReached(Contexts& contexts) {
    // Between two enemies there is no current one, and the previous one counts. Index 2 gives
    // stage 3; without an enemy or an index the answer is 1.
    const GameEntity* enemy = contexts.Services.Helper->GetCurEnemyEnt(contexts);
    if (!enemy) enemy = contexts.Services.Helper->GetPrevEnemyEnt(contexts);
    return enemy && enemy->hasEnemy_Index() ? enemy->enemy_Index().Value + 1 : 1;
}

// From here on a save holds the level as won, though the game itself banks the purse and moves on to the next level
// only as the level closes.
void KeepWinInSave(Contexts& contexts) {
    GameStateContext& state = contexts.gameState;
    // GoToNextLevel calls this again after a win, and the first mark stands.
    if (state.hasLevel_WonNextI()) return;
    // As the restore will move on: a won boss level keeps the level index, and the save says that its boss is beaten.
    const int levelI = Utils::StaticPlayer(contexts).level_CurI().Value;
    const bool isBoss = state.level_CurData().LevelType == LevelType::Boss;
    // With level index 4, a regular level stores 5 and a boss level 4.
    state.SetLevel_WonNextI(isBoss ? levelI : Math::SaturatingAdd(levelI, 1));
}

// The victory window pauses game time, so the waits hold until it closes.
Routine FinishWonLevel(Contexts& contexts) {
    // Taken before the first wait; taken later, it could name the next attempt's session and let
    // these steps run into it.
    const SessionMark session = SessionMark::Now(contexts);
    KeepWinInSave(contexts);
    GameController::Save(contexts);
    contexts.Services.WmLayer->SendEvent(EventIds::Victory_Show);
    co_await Seconds(kBeforeFadeSec);
    if (session.hasEnded()) co_return;

    ui::ShowView(UiNodeIds::Cat_General, UiNodeIds::Fade);
    co_await Seconds(kFadeSec);
    co_await NextFrame();
    // The fade is a wait too, so the session is checked once more before the level is left.
    if (!session.hasEnded()) Utils::GoToNextLevel(contexts, /*isSkip=*/false);
}

}  // namespace

void Utils::ReloadCurLevel(Contexts& contexts) { contexts.Services.CmdEnt->GameRestore_Begin(contexts); }

void Utils::GoToNextLevel(Contexts& contexts, bool isSkip) {
    // Read before the transfer, which sets the purse to 0; analytics would otherwise report no
    // coins.
    const int purse = contexts.gameState.coins_CollectedInThisLevel().Value;
    TransferCollectedCoins(contexts);
    if (isSkip) {
        contexts.Services.Analytics->Send_level_skip(
            Math::SaturatingAdd(contexts.Services.Helper->GetLevelCurI(contexts), 1));
    } else {
        contexts.Services.Analytics->Send_level_completed(purse);
    }
    contexts.analytics.ReplaceLevel_Attempts_Count(0);
    contexts.analytics.ReplaceLevel_Revives_Count(0);
    // The restore reads this flag to advance the level and then clears it; without it the same
    // level would load again.
    contexts.gameState.isLevel_GoToNext(true);
    contexts.Services.CmdEnt->GameRestore_Begin(contexts);
    // A skipped level gets its mark only here, and the save that follows needs it.
    KeepWinInSave(contexts);
    GameController::Save(contexts);
}

void Utils::AfterFullPlayerDeath(Contexts& contexts) {
    GameStateContext& state = contexts.gameState;
    // The mark must go before the save below, which would otherwise still hold the lost level as
    // won.
    if (state.hasLevel_WonNextI()) state.RemoveLevel_WonNextI();
    if (state.game_Active().Value) state.ReplaceGame_Active(false);
    if (state.isRandomHelmet().Value) RandomizeHelmet(contexts);
    // The restore reads this result to choose its first screen; anything but Win leads to the
    // consent question or the main menu.
    state.ReplaceGame_ResultPrev(Game_Result::Lose);

    GameEntity& player = Utils::StaticPlayer(contexts);
    // The score has to be sent before it is cleared.
    contexts.Services.Leaderboard->Send_BestScore(player.score().Value);
    player.ReplaceScore(0);
    state.ReplaceCoins_CollectedInThisLevel(0);
    contexts.Services.Analytics->Send_level_failed(StageReached(contexts));
    ReloadCurLevel(contexts);
    GameController::Save(contexts);
}

void Utils::GoToLevelI(Contexts& contexts, int newI) {
    // Set first, because the loss saves the game and starts the reload, and both have to find the
    // new index.
    Utils::StaticPlayer(contexts).ReplaceLevel_CurI(newI);
    AfterFullPlayerDeath(contexts);
}

void Utils::TransferCollectedCoins(Contexts& contexts) {
    const int purse = contexts.gameState.coins_CollectedInThisLevel().Value;
    if (purse <= 0) return;
    AddCoins(contexts, purse);
    // Emptying the purse keeps a second call from paying again: 30 coins move once, then the check
    // above finds 0.
    contexts.gameState.ReplaceCoins_CollectedInThisLevel(0);
}

void GameWin_BeginSystem::Handle(CmdEntity&) {
    if (IsFightMode(_contexts.Services.Helper->GetPrevEnemyEnt(_contexts), FightModeIds::Stand)) {
        _contexts.Services.CmdEnt->GameWin_BeginStand(_contexts);
        return;
    }
    const auto endWin = [&contexts = _contexts] { contexts.Services.CmdEnt->GameWin_End(contexts); };
    // Real time, so that slow motion does not stretch the wait; the losses below wait in game
    // time.
    CallDelayedInSession(_contexts, _contexts.Services.Config->Finish_AnimSec(), endWin, Segment::RealTime);
}

// The routine runs on over many frames, long after this command has been handled.
void GameWin_EndSystem::Handle(CmdEntity&) { Scheduler::Run(FinishWonLevel(_contexts)); }

void GameLose_BeginSystem::Handle(CmdEntity&) {
    CallDelayedInSession(_contexts, _contexts.Services.Config->Finish_AnimSec(),
                         [&contexts = _contexts] { contexts.Services.CmdEnt->GameLose_End(contexts); });
}

void OnPlayerDied_Show_ReviveOrRestartLayer_System::Handle(CmdEntity&) {
    const int revivesOffered = _contexts.gameState.revive_CountInThisGameSession().Value;
    // The offer itself is counted, taken or not: the first death raises 0 to 1 and shows the
    // layer, the next one in the same session is a loss. A new session starts at 0 again.
    if (revivesOffered <= 0) {
        _contexts.gameState.ReplaceRevive_CountInThisGameSession(revivesOffered + 1);
        _contexts.Services.WmLayer->ShowLayer(UiNodeIds::Revive);
        return;
    }
    CallDelayedInSession(_contexts, _contexts.Services.Config->Finish_AnimSec() + kAfterDeathAnimationSec,
                         [&contexts = _contexts] { Utils::AfterFullPlayerDeath(contexts); });
}
