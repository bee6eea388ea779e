#include "fight/arena/ArenaCommands.h"

#include "base/services/TimeService.h"
#include "base/views/TimelineDirectorExtensions.h"
#include "fight/Fighters.h"
#include "fight/flow/Session.h"
#include "platform/graphics/Camera.h"

using TimelineDirectorExtensions::Bind;

namespace {

// Even while time stands still, but not once the attempt is over.
void InNextFrame(Contexts& contexts, std::function<void()> step) {
    TimingExtensions::DelayCmd(SessionMark::Now(contexts).Guard(std::move(step)));
}

// A timeline can still signal in the frame in which a reload takes the hero away.
void BindHeroAnim(Contexts& contexts, Ref<TimelineDirector> director, const std::string& key) {
    const GameEntity* hero = contexts.Services.Helper->GetCurPlayerEnt(contexts);
    if (hero) Bind(director, key, GetViewPart(*hero, GameObjProviderIds::Anim));
}

}  // namespace

void CfCmd_MegaBoss_Timeline_BattleBegin::Run(Contexts& contexts) {
    if (contexts.gameState.turn().Value != Turn::MegaBoss) return;
    InNextFrame(contexts, [&contexts] {
        if (IsFacingMegaBoss(contexts)) contexts.Services.CmdEnt->Enemy_BattleBegin(contexts);
    });
}

void CfCmd_MegaBoss_Timeline_SwitchTurn_BattleBegin::Run(Contexts& contexts) {
    if (_megaBoss->PlayerShouldDie) return;
    InNextFrame(contexts, [&contexts] {
        contexts.gameState.ReplaceTurn(Turn::Player);
        contexts.Services.CmdEnt->Enemy_BattleBegin(contexts);
    });
}

void CfCmd_MegaBoss_Timeline_CheckPlayerDead::Run(Contexts& contexts) {
    // A skip lets the attack run on behind the fade, but the level is won by then.
    if (!contexts.gameState.game_Active().Value) return;
    GameEntity* hero = contexts.Services.Helper->GetCurPlayerEnt(contexts);
    if (hero && _megaBoss->PlayerShouldDie) hero->isDead(true);
}

void CfCmd_MegaBoss_Timeline_Bind::Run(Contexts& contexts) { BindHeroAnim(contexts, _director, _keyPlayerAnim); }

void CfCmd_PrepareMegabossIntro::Run(Contexts& contexts) {
    const Ref<SceneObject> heroView = CurHero(contexts).view().GameObj;
    heroView->SetPosition(_playerPos->position());
    Bind(_director, _keyCam_Brain, contexts.Services.Cam->Main());
    Bind(_director, _keyPlayer_Move, heroView);
    BindHeroAnim(contexts, _director, _keyPlayer_Anim);
    Bind(_director, _keyCam_Move, _vCamGameObj);
}

void CfCmd_PrepareMegabossWin::Run(Contexts& contexts) { BindHeroAnim(contexts, _director, _keyPlayer_Anim); }

void CfCmd_Switch_PlayerState_Commands::Run(Contexts& contexts) {
    _commands.Run(StaticPlayer(contexts).player_State().Value, _defaultCommand);
}
