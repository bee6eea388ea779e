/*
 * Carries out the blows of a hero who stands in the arena. A hit first makes a system stop him and
 * set his state; later one of the two commands builds a sequence of dash, impact and return, and
 * appends a check that decides what comes next. The two halves share only the game's state, and
 * the check has to follow the blow because it reads the turn and the enemy's death that the impact
 * leaves behind.
 */
#include "fight/arena/StandHits.h"

#include "fight/Fighters.h"
#include "fight/hits/Dash.h"
#include "platform/core/Log.h"

namespace {

// There and back to the middle of the arena.
void AppendLunge(Sequence sequence, Contexts& contexts, const GameEntity& hero, const GameEntity& enemy, float speed,
                 std::function<void()> impact) {
    // The way back is fixed while the sequence is built, so the hero returns to the height he had
    // before the dash, at the x and z of the root.
    const Vec3 root = contexts.gameState.game_RootPos().Value;
    AppendDash(sequence, hero, enemy, speed, contexts.Services.Config->Enemy_Hit_Ease());
    AppendStep(sequence, contexts, std::move(impact));
    AppendReturn(sequence, contexts, hero, {root.x, hero.tr().Value->PosWorld().y, root.z},
                 contexts.Services.Config->Enemy_Hit_ReturnSec());
}

// Also makes sure that there is a hero, without whom WindUp would throw. Against a chest the turn
// doesn't matter.
bool MayStrike(Contexts& contexts) { return IsFighting(contexts, FightModeIds::Stand) && !IsMegaBossTurn(contexts); }

void WindUp(Contexts& contexts, PlayerState state) {
    CurHero(contexts).ReplaceStat_MoveSpeed(0);
    contexts.Services.AudioUi->Play(SoundIds::Hit_Regular, /*isForce=*/true);
    SetPlayerState(contexts, state);
}

}  // namespace

Sequence Utils::Append_HitRegular_Stand(Sequence sequence, Contexts& contexts, GameEntity& hero, GameEntity& enemy,
                                        float damage) {
    // A log entry takes the place of the lunge: no damage is dealt, and state and turn stay as
    // they are. The caller can go on appending.
    if (IsMegaBossTurn(contexts)) {
        AppendStep(sequence, contexts, [] { Log::Info("Avoid megaboss hit"); });
        return sequence;
    }
    const Blow blow(contexts, hero, enemy, damage);
    // The blow is captured by value, since the sequence runs after this function has returned.
    AppendLunge(sequence, contexts, hero, enemy, contexts.Services.Config->Enemy_Hit_Speed(), [&contexts, blow] {
        blow.LandRegular();
        SetPlayerState(contexts, PlayerState::Stand);
        // Passed at the impact and not before, so that the check appended next finds the
        // mega-boss's turn.
        contexts.gameState.ReplaceTurn(Turn::MegaBoss);
    });
    return sequence;
}

Sequence Utils::Append_HitPerfect_Stand(Sequence sequence, Contexts& contexts, GameEntity& hero, float damage) {
    const GameEntity& enemy = CurEnemy(contexts);
    const Blow blow(contexts, hero, enemy, damage);
    // Set while the sequence is being built, whereas the blow itself waits for the end of the
    // dash.
    CurHero(contexts).ReplaceState_Perfect(true);
    AppendLunge(sequence, contexts, hero, enemy, contexts.Services.Config->Enemy_Hit_PerfectSpeed(), [&contexts, blow] {
        blow.LandPerfect();
        SetPlayerState(contexts, PlayerState::Stand);
    });
    return sequence;
}

Sequence Utils::Append_Check_EnemyDead_Stand(Sequence sequence, Contexts& contexts, GameEntity&) {
    AppendStep(sequence, contexts, [&contexts] {
        // Looked up when the step runs, since the blow before it may have killed the enemy. Death
        // is tested before the turn: a regular blow has already passed the turn, and a slain
        // mega-boss must not strike back.
        GameEntity* enemy = FindLivingCurEnemy(contexts);
        if (!enemy) {
            contexts.Services.CurMap->PlaceNextEnemy(contexts, /*isPerfectLong=*/false);
        } else if (IsMegaBossTurn(contexts)) {
            enemy->isHp_DamageGive_Trigger(true);
        } else {
            // Reached after a perfect blow, which left the turn with the player, or when the
            // living enemy is no mega-boss.
            contexts.gameState.ReplaceInput_PowerBar_On(true);
        }
    });
    return sequence;
}

void OnHit_Regular_Stand_System::Execute(Batch<CmdEntity>) {
    if (MayStrike(_contexts)) WindUp(_contexts, PlayerState::Hit);
}

void OnHit_Perfect_Stand_System::Execute(Batch<CmdEntity>) {
    if (!MayStrike(_contexts)) return;
    _contexts.gameState.ReplaceCheck_MissPoint(false);
    _contexts.gameState.ReplaceCheck_TimescalePoint(false);
    WindUp(_contexts, PlayerState::SuperHit);
}

void OnHit_Miss_Stand_System::Execute(Batch<CmdEntity>) {
    if (!IsFighting(_contexts, FightModeIds::Stand)) return;
    GameEntity& enemy = CurEnemy(_contexts);
    if (IsEnemyType(enemy, EnemyTypeIds::Chest)) {
        // A chest has no attack whose end would turn the bar on again.
        _contexts.gameState.ReplaceInput_PowerBar_On(true);
    } else if (_contexts.gameState.turn().Value != Turn::MegaBoss) {
        // Unlike a regular blow, a miss doesn't pass the turn.
        enemy.isHp_DamageGive_Trigger(true);
    }
}

void CfCmd_MegaBoss_PlayerHitRegular_Seq::Run(Contexts& contexts) {
    // The guard comes first because CurHero and CurEnemy throw when there is nobody to find.
    if (!IsFighting(contexts, FightModeIds::Stand)) return;
    const Sequence sequence = Tweens::NewSequence();
    const float damage = contexts.Services.Config->Player_DamageGive();
    Utils::Append_HitRegular_Stand(sequence, contexts, CurHero(contexts), CurEnemy(contexts), damage);
    Utils::Append_Check_EnemyDead_Stand(sequence, contexts, CurHero(contexts));
}

void CfCmd_MegaBoss_PlayerHitPerfect_Seq::Run(Contexts& contexts) {
    if (!IsFighting(contexts, FightModeIds::Stand)) return;
    const Sequence sequence = Tweens::NewSequence();
    Utils::Append_HitPerfect_Stand(sequence, contexts, CurHero(contexts),
                                   PerfectDamageAgainst(contexts, CurEnemy(contexts)));
    Utils::Append_Check_EnemyDead_Stand(sequence, contexts, CurHero(contexts));
}
