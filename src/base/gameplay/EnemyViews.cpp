/*
 * Drives the timeline of a boss's hands from the step counters on the boss entity. OnStepI tweens
 * the timeline to the place that CalcLerpT gives for the step, and near the last step lets Strike
 * kill the hero and play on. OnContinueBegin puts the hands back at once and makes the next
 * OnStepI do nothing.
 */
#include "base/gameplay/EnemyViews.h"

#include "base/views/TimelineDirectorExtensions.h"
#include "platform/tween/Tween.h"
#include "schema/Contexts.h"

using TimelineDirectorExtensions::PlaceAtNormalized;

namespace {
constexpr char kApproach[] = "Hands_Normalized";
}

void BossHands_MBeh::OnCreate() {
    const TimelineClip* approach = TimelineDirectorExtensions::GetClip(_directorHands, kApproach, kApproach);
    if (!approach) throw Error(_directorHands->Describe() + " has no clip " + kApproach);
    // A clip that ends at 3 seconds of a 4 second timeline gives 0.75; step 2 of 6 then lies at
    // 0.25.
    _hitNormalized = static_cast<float>(approach->end() / _directorHands->duration());
}

float BossHands_MBeh::CalcLerpT(int step, int total) const {
    return total > 0 ? static_cast<float>(step) / static_cast<float>(total) * _hitNormalized : 0;
}

void BossHands_MBeh::OnStepI() {
    if (std::exchange(_ranContinue, false)) {
        // No real step is -1, so the call after this one is not taken for a repeat.
        _curI = -1;
        return;
    }

    const GameEntity& boss = RequireEntity(*_gameEntProvider);
    const int step = boss.bossHands_StepI().Value;
    const int total = boss.bossHands_StepTotal().Value;
    if (step == 0) PlaceAtNormalized(_directorHands, 0);
    if (step == _curI) return;
    _curI = step;

    const Tween closeIn = Tweens::To(
        this, [this] { return static_cast<float>(_directorHands->time() / _directorHands->duration()); },
        [this](float time) { PlaceAtNormalized(_directorHands, time); }, CalcLerpT(step, total), _moveSec);
    const Sequence sequence = Tweens::NewSequence().Append(closeIn);
    // With 6 steps the strike comes at step 5, once the hands have finished moving.
    if (step >= total - 1) sequence.AppendCallback([this] { Strike(RunningGame()); });
}

void BossHands_MBeh::Strike(Contexts& contexts) {
    if (GameEntity* hero = contexts.Services.Helper->GetCurPlayerEnt(contexts)) hero->isDead(true);
    _directorHands->realTime = false;
    _directorHands->Play();
}

void BossHands_MBeh::OnContinueBegin() {
    const GameEntity& boss = RequireEntity(*_gameEntProvider);
    // Without this check, a boss not being fought would swallow his first real step.
    if (!boss.isEnemy_Focused()) return;
    _ranContinue = true;
    PlaceAtNormalized(_directorHands, CalcLerpT(boss.bossHands_StepI().Value, boss.bossHands_StepTotal().Value));
}
