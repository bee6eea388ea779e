/*
 * Runs follow-up actions after a delay, an animation or a timeline without holding a plain
 * reference to the entity meanwhile. These actions wrap their list with RunLater and give the
 * callback to the scheduler together with pin(); when it fires, RunIfValid looks the entity up
 * again. Timeline waits also go into a shared list, where a stop action finds the waits that other
 * actions began. A delay of zero or less, or an empty after-list, schedules nothing.
 */
#include "wiring/actions/WaitingActions.h"

#include "base/views/AnimatorExtensions.h"
#include "base/views/TimelineDirectorExtensions.h"
#include "platform/core/PerRun.h"
#include "platform/time/Scheduler.h"
#include "schema/Contexts.h"
#include "schema/EntityIds.h"

namespace {

void RunIfValid(const EntActionList& actions, Contexts& contexts, const KeptEntity<GameEntity>& kept) {
    if (GameEntity* ent = kept.get()) EntityActionExtensions::Run(actions, contexts, *ent);
}

// The list belongs to a behaviour, which the wait has to pin.
std::function<void()> RunLater(const EntActionList& actions, Contexts& contexts, GameEntity& ent) {
    // Contexts is captured by reference and has to outlive the wait. The entity goes in as a
    // KeptEntity, since ent itself may be gone by then.
    return [&actions, &contexts, kept = KeptEntity(ent)] { RunIfValid(actions, contexts, kept); };
}

// Shared by all actions, because one action starts a timeline and another stops it.
struct TimelineWait {
    Ref<TimelineDirector> director;
    KeptEntity<GameEntity> entity;
    RoutineHandle routine;
};

std::vector<TimelineWait>& RunningTimelineWaits() {
    auto& waits = PerRun<std::vector<TimelineWait>>();
    // Ended waits are dropped at each access, so the list doesn't pile up and callers start from
    // running ones.
    std::erase_if(waits, [](const TimelineWait& wait) { return !wait.routine.isRunning(); });
    return waits;
}

}  // namespace

void EntAction_Delay_MBeh::Act(Contexts& contexts, GameEntity& ent) {
    if (_delaySec <= 0) return EntityActionExtensions::Run(_entActions, contexts, ent);
    Scheduler::CallDelayed(_delaySec, RunLater(_entActions, contexts, ent), RealTimeIf(_isUnscaledTime), pin());
}

void EntAction_Anim_Play_MBeh::Act(Contexts& contexts, GameEntity& ent) {
    if (_entActionsAfter.empty()) return _anim->Play(_animStateName, _layer);
    Scheduler::Run(
        AnimatorExtensions::PlayAndOnComplete(_anim, _animStateName, _layer, static_cast<float>(_normalizedTime),
                                              RunLater(_entActionsAfter, contexts, ent)),
        Segment::GameTime, pin());
}

void EntAction_Director_Play_MBeh::Act(Contexts& contexts, GameEntity& ent) {
    // Leaving here skips the after-actions too: starting a playing timeline adds no second wait.
    if (_isPlay == _anim->isPlaying()) return;
    if (_entActionsAfter.empty()) return _isPlay ? _anim->Play() : _anim->Stop();
    _isPlay ? PlayAndWait(contexts, ent) : StopAndComplete(contexts);
}

void EntAction_Director_Play_MBeh::PlayAndWait(Contexts& contexts, GameEntity& ent) {
    const RoutineHandle routine =
        Scheduler::Run(TimelineDirectorExtensions::PlayAndOnComplete(_anim, RunLater(_entActionsAfter, contexts, ent)),
                       Segment::GameTime, pin());
    RunningTimelineWaits().push_back({_anim, KeptEntity(ent), routine});
}

void EntAction_Director_Play_MBeh::StopAndComplete(Contexts& contexts) {
    _anim->Stop();
    KeptEntity<GameEntity> latest;
    for (const TimelineWait& wait : RunningTimelineWaits()) {
        if (wait.director != _anim) continue;
        wait.routine.Stop();
        // PlayAndWait appends, so with several waits for this timeline the newest one's entity is
        // kept.
        latest = wait.entity;
    }
    // Runs after the loop, because these actions may start timelines themselves and so change the
    // list being walked.
    RunIfValid(_entActionsAfter, contexts, latest);
}

void EntAction_SetRoundActive_MBeh::Act(Contexts& contexts, GameEntity&) {
    constexpr float kAfterThePass = 0.001f;
    // _value is read through this when the call fires, not when Act runs.
    Scheduler::CallDelayed(
        kAfterThePass, [this, &contexts] { contexts.gameState.ReplaceRound_Active(_value); }, Segment::GameTime, pin());
}
