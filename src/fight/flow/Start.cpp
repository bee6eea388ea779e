#include "fight/flow/Start.h"

#include "fight/Fighters.h"
#include "fight/flow/Session.h"

namespace {

constexpr float kStartFogSec = 1;

// The hero hangs where he would after a blow, in the same slow motion.
void ReviveAbove(GameEntity& hero, const GameEntity& enemy) {
    hero.tr().Value->PosWorld(ReturnPoint(hero, enemy));
    services().Time->timeScale(services().Config->TimeScale_Reach());
}

void ReviveInArena(Contexts& contexts, GameEntity& hero, const GameEntity& enemy) {
    if (contexts.gameState.turn().Value != Turn::Player) contexts.gameState.ReplaceTurn(Turn::Player);
    Vec3 position = hero.tr().Value->PosWorld();
    position.y = enemy.tr().Value->PosWorld().y;
    hero.tr().Value->PosWorld(position);
    SetPlayerState(PlayerState::Stand);
}

}  // namespace

void GameStart_BeginSystem::Handle(CmdEntity& cmd) {
    _contexts.gameState.isGameStart_Running(true);
    services().Music->Play(SoundIds::Music_Level, /*isForce=*/false);
    if (services().Helper->GetLevelCurI() > 0) services().Ad->Interstitial_Load();
    StartRestCont(_contexts, cmd);
}

void GameStart_BeginSystem::StartRestCont(Contexts& contexts, CmdEntity& cmd) {
    contexts.gameState.ReplaceGame_Active(true);
    if (cmd.isGameContinue_Begin()) Continue(contexts);
    if (!cmd.isGameStart_Begin() && !cmd.isGameRestart_Begin()) return;

    services().Fog->Set(services().Config->CalcFog(), kStartFogSec);
    services().Helper->RefreshSkinI(contexts);
    StartingRestarting(contexts, cmd);
    services().Analytics->Send_level_start();
}

void GameStart_BeginSystem::StartingRestarting(Contexts& contexts, CmdEntity& cmd) {
    if (cmd.isGameRestart_Begin()) Utils::GameSessionEnd(contexts);
    Utils::GameSessionBegin(contexts);
    SetPlayerState(PlayerState::Fall);
    contexts.gameState.ReplaceRevive_CountInThisGameSession(0);
}

void GameStart_BeginSystem::Continue(Contexts& contexts) {
    GameEntity& hero = CurHero();
    GameEntity& enemy = CurEnemy();

    hero.isDead(false);
    if (IsFightMode(&enemy, FightModeIds::Fall)) {
        ReviveAbove(hero, enemy);
    } else {
        ReviveInArena(contexts, hero, enemy);
    }
    if (enemy.hasBossHands_StepI()) enemy.ReplaceBossHands_StepI(enemy.bossHands_StepI_Continue().Value);

    services().WmLayer->ShowLayer(UiNodeIds::Game);
    contexts.gameState.ReplaceInput_PowerBar_On(true);
    const bool isRegular = IsEnemyType(enemy, EnemyTypeIds::Regular);
    services().Music->Play(isRegular ? SoundIds::Music_Level : SoundIds::Music_Boss, /*isForce=*/true);
}
