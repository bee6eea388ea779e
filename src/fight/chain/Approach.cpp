/*
 * Compares the hero's height with points on the current enemy and turns the outcome into shared
 * state. While check_TimescalePoint is on, arrival writes the enemy's id to player_ReachedEnemy,
 * where -1 stands for none. That change focuses the enemy and, for all but a mega-boss, sends
 * Enemy_BattleBegin, whose system turns on input_PowerBar_On and, in fall mode, check_MissPoint.
 * The miss check runs only with both of those on. Two more systems copy the current enemy's power
 * into Enemy_CurPower.
 */
#include "fight/chain/Approach.h"

#include "base/gameplay/Hero.h"
#include "fight/Fighters.h"
#include "fight/flow/Session.h"
#include "platform/core/Log.h"

namespace {

bool HasReachedEnemy(Contexts& contexts) { return StaticPlayer(contexts).player_ReachedEnemy().Id_GameEnt != -1; }

float HeightOf(const GameEntity& hero) { return hero.tr().Value->PosWorld().y; }

}  // namespace

void CheckEnemyCur_PlayerPreAttackState_System::Execute() {
    // The switch to PreAttack leaves the Fall state, so it is made once per fall.
    if (HasReachedEnemy(_contexts) || StaticPlayer(_contexts).player_State().Value != PlayerState::Fall) return;
    const GameEntity* enemy = FindLivingCurEnemy(_contexts);
    const GameEntity* hero = _contexts.Services.Helper->GetCurPlayerEnt(_contexts);
    if (!enemy || !hero || IsEnemyType(*enemy, EnemyTypeIds::MegaBoss)) return;

    const float pointY = GetViewPart(*enemy, GameObjProviderIds::TimescalePoint)->position().y;
    // The margin lies above the point, so the wind-up starts early: with the point at 10 and a
    // difference of 3, it starts at a height of 13 or less.
    if (HeightOf(*hero) <= pointY + _contexts.Services.Config->Enemy_PreAttackDistDiff()) {
        SetPlayerState(_contexts, PlayerState::PreAttack);
    }
}

void CheckEnemyCur_PlayerReachedEnemy_System::Execute() {
    if (!_contexts.gameState.check_TimescalePoint().Value || HasReachedEnemy(_contexts)) return;
    const GameEntity* enemy = FindLivingCurEnemy(_contexts);
    if (!enemy) return;
    const GameEntity* hero = _contexts.Services.Helper->GetCurPlayerEnt(_contexts);
    if (!hero) {
        // A reload flags the hero earlier in the pass than the enemies, which is no fault.
        if (!_contexts.game.player_CurEntity()) Log::Error("playerEnt == null");
        return;
    }

    const float pointY = GetViewPart(*enemy, GameObjProviderIds::TimescalePoint)->position().y;
    const Vec3 position = hero->tr().Value->PosWorld();
    if (position.y > pointY) return;

    // One pass can carry him below the point, so he is put back at its exact height; x and z stay.
    hero->tr().Value->PosWorld({position.x, pointY, position.z});
    StaticPlayer(_contexts).ReplacePlayer_ReachedEnemy(enemy->id().Value);
    // CurMapService_MBeh numbers the chain from 0 after it has removed the enemies that beginners
    // skip, so this is the first one really met.
    if (enemy->enemy_Index().Value == 0) _contexts.Services.CmdEnt->Player_ReachedFirstEnemy(_contexts);
}

void CheckEnemyCur_PlayerReachedMin_HitMiss_System::Execute() {
    auto& state = _contexts.gameState;
    if (!state.check_MissPoint().Value || !state.input_PowerBar_On().Value) return;
    if (!HasReachedEnemy(_contexts) || StaticPlayer(_contexts).player_State().Value == PlayerState::Hit) return;
    const GameEntity* enemy = FindLivingCurEnemy(_contexts);
    const GameEntity* hero = _contexts.Services.Helper->GetCurPlayerEnt(_contexts);
    if (!enemy || !hero || hero->isDead()) return;

    const float landY = GetViewPart(*enemy, GameObjProviderIds::LandPoint)->position().y;
    // The limit grows with the enemy: with a distance of 0.5 and a size of 2, the miss falls due 1
    // unit above the land point.
    if (HeightOf(*hero) > landY + _contexts.Services.Config->Enemy_DistReachMin() * enemy->size().Value) return;

    // Turned off at once, not in the delayed call, so that later passes stop at the check above
    // and do not report the same miss again.
    state.ReplaceInput_PowerBar_On(false);
    // The hit systems have had their turn in this pass, and a command does not outlive it.
    CallDelayedInSession(_contexts, kAfterThisPass, [&contexts = _contexts] {
        contexts.Services.CmdEnt->Hit_Miss(contexts, 0, CurHero(contexts).id().Value,
                                           contexts.game.enemy_Cur().Id_GameEnt);
    });
}

void OnPlayerReachedEnemy_EnemyFocused_FogSet_EnemyBattleBegin_System::Execute(Batch<GameEntity> players) {
    auto& state = _contexts.gameState;
    // Resetting the id to -1 wakes this system as well, and a bar that is on means the battle has
    // already begun.
    if (players.front().player_ReachedEnemy().Id_GameEnt == -1 || state.input_PowerBar_On().Value) return;
    GameEntity* enemy = _contexts.Services.Helper->GetCurEnemyEnt(_contexts);
    GameEntity* hero = _contexts.Services.Helper->GetCurPlayerEnt(_contexts);
    if (!enemy || !hero) return;

    enemy->isEnemy_Focused(true);
    const bool isMegaBoss = IsEnemyType(*enemy, EnemyTypeIds::MegaBoss);
    if (isMegaBoss || IsEnemyType(*enemy, EnemyTypeIds::Boss))
        _contexts.Services.Music->Play(SoundIds::Music_Boss, /*isForce=*/false);
    _contexts.Services.Fog->Set(_contexts.Services.Config->CalcFog(_contexts.gameState.enemy_Size().Value),
                                _contexts.Services.Config->Fog_TweenSec());
    if (state.check_TimescalePoint().Value) state.ReplaceCheck_TimescalePoint(false);

    if (isMegaBoss) {
        state.ReplaceTurn(Turn::Player);
        hero->ReplaceStat_MoveSpeed(0);
    } else {
        _contexts.Services.CmdEnt->Enemy_BattleBegin(_contexts);
    }
}

void OnEnemyBattleBegin_System::Execute(Batch<CmdEntity>) {
    // A reload in this pass has turned the bar off, and it must stay so.
    const GameEntity* enemy = _contexts.Services.Helper->GetCurEnemyEnt(_contexts);
    if (!enemy || !_contexts.Services.Helper->GetCurPlayerEnt(_contexts)) return;

    const bool isFall = IsFightMode(enemy, FightModeIds::Fall);
    _contexts.gameState.ReplaceInput_PowerBar_On(true);
    // Only fall mode arms the miss check, since it measures how far the hero has sunk.
    _contexts.gameState.ReplaceCheck_MissPoint(isFall);

    if (!_contexts.tut.isTutorFinishedComp()) {
        _contexts.Services.Time->timeScale(0);
        _contexts.Services.WmLayer->SendEvent(EventIds::Tutorial_Show);
    } else if (isFall) {
        PlayerMover_MBeh::SetPlayerPosYToTimeScalePoint(_contexts);
        _contexts.Services.Time->timeScale(_contexts.Services.Config->TimeScale_Reach());
    } else {
        _contexts.Services.Time->timeScale(IsMegaBossTurn(_contexts) ? 0.f : 1.f);
    }
}

void OnEnemyCur_RefreshEnemyCurPower_System::Execute(Batch<GameEntity>) {
    const GameEntity* enemy = _contexts.Services.Helper->GetCurEnemyEnt(_contexts);
    _contexts.game.ReplaceEnemy_CurPower(enemy ? enemy->power().Value : 0);
}

void OnPower_RefreshEnemyCurPower_System::Execute(Batch<GameEntity> entities) {
    const GameEntity* enemy = _contexts.Services.Helper->GetCurEnemyEnt(_contexts);
    // With no current enemy the pointer is null and no entity matches, so the value stays as it
    // is.
    for (const GameEntity& entity : entities) {
        if (&entity == enemy) _contexts.game.ReplaceEnemy_CurPower(entity.power().Value);
    }
}

void CfCmd_PlayerReachedEnemyCur::Run(Contexts& contexts) {
    // The id is read now, so the delayed write names this enemy even if the chain has moved on by
    // then.
    const int enemyId = contexts.game.enemy_Cur().Id_GameEnt;
    CallDelayedInSession(contexts, kAfterThisPass,
                         [&contexts, enemyId] { StaticPlayer(contexts).ReplacePlayer_ReachedEnemy(enemyId); });
}
