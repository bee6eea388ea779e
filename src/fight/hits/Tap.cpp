#include "fight/hits/Tap.h"

#include <algorithm>

namespace {

int KillingStep(const GameEntity& boss) { return boss.bossHands_StepTotal().Value - 1; }

// A tap that hits never brings the hands all the way, even if a miss and a revive have used up the spare step.
void CloseHandsByOneStep(GameEntity& boss) {
    boss.ReplaceBossHands_StepI(std::min(boss.bossHands_StepI().Value + 1, KillingStep(boss) - 1));
}

// The hero drifts on between the hands, which kill him when they meet.
void CloseHandsOn(Contexts& contexts, GameEntity& hero, GameEntity& boss) {
    hero.ReplaceStat_MoveSpeed(contexts.Services.Config->Player_Speed() * 0.01f);
    boss.ReplaceBossHands_StepI_Continue(boss.bossHands_StepI().Value + 1);
    boss.ReplaceBossHands_StepI(KillingStep(boss));
}

}  // namespace

void OnInputPlayerTouchDown_CalcHitResult_System::Execute(Batch<CmdEntity>) {
    _contexts.Services.Time->timeScale(1);
    _contexts.gameState.ReplaceInput_PowerBar_On(false);
    _contexts.gameState.ReplaceCheck_MissPoint(false);

    // A reload in the pass of the tap takes the hero away.
    GameEntity* hero = _contexts.Services.Helper->GetCurPlayerEnt(_contexts);
    GameEntity* enemy = _contexts.Services.Helper->GetCurEnemyEnt(_contexts);
    if (!hero || !enemy) return;

    const HitResult result = _contexts.Services.PowerBar->CalcHitResult();
    if (enemy->hasBossHands_StepI()) {
        if (result != HitResult::Regular && result != HitResult::Perfect) return CloseHandsOn(_contexts, *hero, *enemy);
        CloseHandsByOneStep(*enemy);
    }

    const GameStateEntity& input = _contexts.gameState.RequireUniqueEntity<InputComponent>();
    const float value = 1 - input.input_PowerBar_Value().ValueNormalized;
    const int giver = hero->id().Value;
    const int taker = enemy->id().Value;
    if (result == HitResult::Regular) {
        _contexts.Services.CmdEnt->Hit_Regular(_contexts, value, giver, taker);
    } else if (result == HitResult::Perfect) {
        _contexts.Services.CmdEnt->Hit_Perfect(_contexts, value, giver, taker);
    } else {
        _contexts.Services.CmdEnt->Hit_Miss(_contexts, value, giver, taker);
    }
}
