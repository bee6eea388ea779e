#include "fight/chain/Approach.h"

#include "fight/Fighters.h"
#include "fight/flow/Session.h"
#include "game/gameplay/Hero.h"
#include "platform/core/Log.h"

namespace {

bool HasReachedEnemy() { return StaticPlayer().player_ReachedEnemy().Id_GameEnt != -1; }

float HeightOf(const GameEntity& hero) { return hero.tr().Value->PosWorld().y; }

}  // namespace

void CheckEnemyCur_PlayerPreAttackState_System::Execute() {
    if (HasReachedEnemy() || StaticPlayer().player_State().Value != PlayerState::Fall) return;
    const GameEntity* enemy = FindLivingCurEnemy();
    const GameEntity* hero = services().Helper->GetCurPlayerEnt();
    if (!enemy || !hero || IsEnemyType(*enemy, EnemyTypeIds::MegaBoss)) return;

    const float pointY = GetViewPart(*enemy, GameObjProviderIds::TimescalePoint)->position().y;
    if (HeightOf(*hero) <= pointY + services().Config->Enemy_PreAttackDistDiff()) {
        SetPlayerState(PlayerState::PreAttack);
    }
}

void CheckEnemyCur_PlayerReachedEnemy_System::Execute() {
    if (!_contexts.gameState.check_TimescalePoint().Value || HasReachedEnemy()) return;
    const GameEntity* enemy = FindLivingCurEnemy();
    if (!enemy) return;
    const GameEntity* hero = services().Helper->GetCurPlayerEnt();
    if (!hero) {
        // A reload flags the hero earlier in the pass than the enemies, which is no fault.
        if (!_contexts.game.player_CurEntity()) Log::Error("playerEnt == null");
        return;
    }

    const float pointY = GetViewPart(*enemy, GameObjProviderIds::TimescalePoint)->position().y;
    const Vec3 position = hero->tr().Value->PosWorld();
    if (position.y > pointY) return;

    hero->tr().Value->PosWorld({position.x, pointY, position.z});
    StaticPlayer().ReplacePlayer_ReachedEnemy(enemy->id().Value);
    if (enemy->enemy_Index().Value == 0) services().CmdEnt->Player_ReachedFirstEnemy(_contexts);
}

void CheckEnemyCur_PlayerReachedMin_HitMiss_System::Execute() {
    auto& state = _contexts.gameState;
    if (!state.check_MissPoint().Value || !state.input_PowerBar_On().Value) return;
    if (!HasReachedEnemy() || StaticPlayer().player_State().Value == PlayerState::Hit) return;
    const GameEntity* enemy = FindLivingCurEnemy();
    const GameEntity* hero = services().Helper->GetCurPlayerEnt();
    if (!enemy || !hero || hero->isDead()) return;

    const float landY = GetViewPart(*enemy, GameObjProviderIds::LandPoint)->position().y;
    if (HeightOf(*hero) > landY + services().Config->Enemy_DistReachMin() * enemy->size().Value) return;

    state.ReplaceInput_PowerBar_On(false);
    // The hit systems have had their turn in this pass, and a command does not outlive it.
    CallDelayedInSession(kAfterThisPass, [&contexts = _contexts] {
        services().CmdEnt->Hit_Miss(contexts, 0, CurHero().id().Value, contexts.game.enemy_Cur().Id_GameEnt);
    });
}

void OnPlayerReachedEnemy_EnemyFocused_FogSet_EnemyBattleBegin_System::Execute(Batch<GameEntity> players) {
    auto& state = _contexts.gameState;
    if (players.front().player_ReachedEnemy().Id_GameEnt == -1 || state.input_PowerBar_On().Value) return;
    GameEntity* enemy = services().Helper->GetCurEnemyEnt();
    GameEntity* hero = services().Helper->GetCurPlayerEnt();
    if (!enemy || !hero) return;

    enemy->isEnemy_Focused(true);
    const bool isMegaBoss = IsEnemyType(*enemy, EnemyTypeIds::MegaBoss);
    if (isMegaBoss || IsEnemyType(*enemy, EnemyTypeIds::Boss))
        services().Music->Play(SoundIds::Music_Boss, /*isForce=*/false);
    services().Fog->Set(services().Config->CalcFog(), services().Config->Fog_TweenSec());
    if (state.check_TimescalePoint().Value) state.ReplaceCheck_TimescalePoint(false);

    if (isMegaBoss) {
        state.ReplaceTurn(Turn::Player);
        hero->ReplaceStat_MoveSpeed(0);
    } else {
        services().CmdEnt->Enemy_BattleBegin(_contexts);
    }
}

void OnEnemyBattleBegin_System::Execute(Batch<CmdEntity>) {
    // A reload in this pass has turned the bar off, and it must stay so.
    const GameEntity* enemy = services().Helper->GetCurEnemyEnt();
    if (!enemy || !services().Helper->GetCurPlayerEnt()) return;

    const bool isFall = IsFightMode(enemy, FightModeIds::Fall);
    _contexts.gameState.ReplaceInput_PowerBar_On(true);
    _contexts.gameState.ReplaceCheck_MissPoint(isFall);

    if (!_contexts.tut.isTutorFinishedComp()) {
        services().Time->timeScale(0);
        services().WmLayer->SendEvent(EventIds::Tutorial_Show);
    } else if (isFall) {
        PlayerMover_MBeh::SetPlayerPosYToTimeScalePoint(_contexts);
        services().Time->timeScale(services().Config->TimeScale_Reach());
    } else {
        services().Time->timeScale(IsMegaBossTurn(_contexts) ? 0.f : 1.f);
    }
}

void OnEnemyCur_RefreshEnemyCurPower_System::Execute(Batch<GameEntity>) {
    const GameEntity* enemy = services().Helper->GetCurEnemyEnt();
    _contexts.game.ReplaceEnemy_CurPower(enemy ? enemy->power().Value : 0);
}

void OnPower_RefreshEnemyCurPower_System::Execute(Batch<GameEntity> entities) {
    const GameEntity* enemy = services().Helper->GetCurEnemyEnt();
    for (const GameEntity& entity : entities) {
        if (&entity == enemy) _contexts.game.ReplaceEnemy_CurPower(entity.power().Value);
    }
}

void CfCmd_PlayerReachedEnemyCur::Run() {
    const int enemyId = Contexts::sharedInstance().game.enemy_Cur().Id_GameEnt;
    CallDelayedInSession(kAfterThisPass, [enemyId] { StaticPlayer().ReplacePlayer_ReachedEnemy(enemyId); });
}
