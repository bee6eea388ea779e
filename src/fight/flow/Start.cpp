/*
 * Puts the hero into play after a start, a restart or a revive. All three commands pass through
 * StartRestCont, which makes the game active and then splits: Continue puts hero and boss back
 * into the running fight, while the others open a session and let the hero fall.
 */
#include "fight/flow/Start.h"

#include "fight/Fighters.h"
#include "fight/flow/Session.h"

namespace {

constexpr float kStartFogSec = 1;

// The hero hangs where he would after a blow, in the same slow motion.
void ReviveAbove(Contexts& contexts, GameEntity& hero, const GameEntity& enemy) {
    hero.tr().Value->PosWorld(ReturnPoint(contexts, hero, enemy));
    contexts.Services.Time->timeScale(contexts.Services.Config->TimeScale_Reach());
}

void ReviveInArena(Contexts& contexts, GameEntity& hero, const GameEntity& enemy) {
    if (contexts.gameState.turn().Value != Turn::Player) contexts.gameState.ReplaceTurn(Turn::Player);
    Vec3 position = hero.tr().Value->PosWorld();
    // Only the height changes: a hero at y 7 facing an enemy at y 2 comes back at y 2, with x and
    // z kept.
    position.y = enemy.tr().Value->PosWorld().y;
    hero.tr().Value->PosWorld(position);
    SetPlayerState(contexts, PlayerState::Stand);
}

}  // namespace

void GameStart_BeginSystem::Handle(CmdEntity& cmd) {
    _contexts.gameState.isGameStart_Running(true);
    _contexts.Services.Music->Play(SoundIds::Music_Level, /*isForce=*/false);
    // The first level, index 0, loads no interstitial.
    if (_contexts.Services.Helper->GetLevelCurI(_contexts) > 0) _contexts.Services.Ad->Interstitial_Load();
    StartRestCont(_contexts, cmd);
}

void GameStart_BeginSystem::StartRestCont(Contexts& contexts, CmdEntity& cmd) {
    contexts.gameState.ReplaceGame_Active(true);
    if (cmd.isGameContinue_Begin()) Continue(contexts);
    // A revive stops here, so it keeps its session and fog and is not reported as another level
    // start.
    if (!cmd.isGameStart_Begin() && !cmd.isGameRestart_Begin()) return;

    contexts.Services.Fog->Set(contexts.Services.Config->CalcFog(contexts.gameState.enemy_Size().Value), kStartFogSec);
    contexts.Services.Helper->RefreshSkinI(contexts);
    StartingRestarting(contexts, cmd);
    contexts.Services.Analytics->Send_level_start();
}

void GameStart_BeginSystem::StartingRestarting(Contexts& contexts, CmdEntity& cmd) {
    // The old session must end first, or GameSessionBegin would find it alive and log an error.
    if (cmd.isGameRestart_Begin()) Utils::GameSessionEnd(contexts);
    Utils::GameSessionBegin(contexts);
    SetPlayerState(contexts, PlayerState::Fall);
    // Makes the revive available again for the new session.
    contexts.gameState.ReplaceRevive_CountInThisGameSession(0);
}

void GameStart_BeginSystem::Continue(Contexts& contexts) {
    GameEntity& hero = CurHero(contexts);
    GameEntity& enemy = CurEnemy(contexts);

    hero.isDead(false);
    if (IsFightMode(&enemy, FightModeIds::Fall)) {
        ReviveAbove(contexts, hero, enemy);
    } else {
        ReviveInArena(contexts, hero, enemy);
    }
    // The boss goes back to the step kept for a revive, so an enemy with the one component must
    // have the other.
    if (enemy.hasBossHands_StepI()) enemy.ReplaceBossHands_StepI(enemy.bossHands_StepI_Continue().Value);

    contexts.Services.WmLayer->ShowLayer(UiNodeIds::Game);
    contexts.gameState.ReplaceInput_PowerBar_On(true);
    // Any enemy type other than Regular gets the boss music.
    const bool isRegular = IsEnemyType(enemy, EnemyTypeIds::Regular);
    contexts.Services.Music->Play(isRegular ? SoundIds::Music_Level : SoundIds::Music_Boss, /*isForce=*/true);
}
