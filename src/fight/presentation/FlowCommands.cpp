/*
 * Carries out the flow commands, mostly by scheduling the real work for a moment later and
 * capturing by value what it will need from the command.
 */
#include "fight/presentation/FlowCommands.h"

#include "fight/Fighters.h"
#include "fight/flow/Session.h"

namespace {

// Seconds of game time; about one frame in the slowest motion.
constexpr float kHeroDelay = 1e-4f;

// Takes the service method as a pointer, so that commands without arguments can share one delay.
void IssueSoon(Contexts& contexts, CmdEntity& (ICmdEntService::*issue)(Contexts&)) {
    CallDelayedInSession(contexts, kAfterThisPass,
                         [issue, &contexts] { ((*contexts.Services.CmdEnt).*issue)(contexts); });
}

}  // namespace

void CfCmd_Ent_StaticPlayer_ReplacePlayerState::Run(Contexts& contexts) {
    // Compares with the state at the time of the call, not when the delayed change is made.
    if (!_replaceSame && StaticPlayer(contexts).player_State().Value == _playerState) return;
    // Scheduled without the session, so this change is not dropped when the session ends.
    Scheduler::CallDelayed(kHeroDelay, [&contexts, state = _playerState] { SetPlayerState(contexts, state); });
}

void CfCmd_GameActive::Run(Contexts& contexts) {
    auto& state = contexts.gameState;
    if (state.game_Active().Value != _value) state.ReplaceGame_Active(_value);
}

void CfCmd_Game_PlayerEnt_Dead::Run(Contexts& contexts) {
    CallDelayedInSession(contexts, kHeroDelay, [&contexts, isDead = _value] {
        // The hero is looked up when the delay is over, and may be gone by then.
        if (GameEntity* hero = contexts.Services.Helper->GetCurPlayerEnt(contexts)) hero->isDead(isDead);
    });
}

void CfCmd_Service_Cmd_EnemyBattleBegin::Run(Contexts& contexts) {
    IssueSoon(contexts, &ICmdEntService::Enemy_BattleBegin);
}

void CfCmd_Service_Cmd_GameWinBegin::Run(Contexts& contexts) { IssueSoon(contexts, &ICmdEntService::GameWin_Begin); }

void CfCmd_Service_Cmd_GameWinEnd::Run(Contexts& contexts) { IssueSoon(contexts, &ICmdEntService::GameWin_End); }

void CfCmd_Service_Cmd_PlayerDied::Run(Contexts& contexts) {
    CallDelayedInSession(contexts, kHeroDelay,
                         [&contexts, reason = _reason] { contexts.Services.CmdEnt->PlayerDied(contexts, reason); });
}
