/*
 * Decides whether a trigger fires, and passes the firing on. The timer and distance systems go
 * through the armed triggers and set the Activated_Emit flag, which also takes a trigger out of
 * their groups. The reactive system then counts the firing and marks the subscribers to run, and
 * the charge system copies a timer's progress to a game entity.
 */
#include "fight/triggers/Conditions.h"

#include "fight/EntityLookups.h"

namespace {

// Without the first exclusion, a full timer or a met distance would fire anew at each step; the
// second keeps a trigger that is marked for destruction from firing.
Matcher<TrigEntity> Armed(const Matcher<TrigEntity>& condition) {
    return condition.NoneOf(TrigMatcher::Trigger_Activated_Emit(), TrigMatcher::Destroy());
}

}  // namespace

Trigger_TimerSystem::Trigger_TimerSystem(Contexts& contexts)
    : _contexts(contexts),
      _running(
          contexts.trig.GetGroup(Armed(TrigMatcher::Trigger_Timer()).NoneOf(TrigMatcher::Trigger_Check_Paused()))) {}

void Trigger_TimerSystem::Execute() {
    for (TrigEntity& trigger : _running) {
        const Trigger_TimerComponent timer = trigger.trigger_Timer();
        const float passed = timer.Value_Passed + _contexts.Services.Time->deltaTime();
        trigger.ReplaceTrigger_Timer(timer.Value_Total, passed);
        // The overshoot stays in the timer: a total of 2 with 1.95 passed and a step of 0.1 stores
        // 2.05.
        if (passed >= timer.Value_Total) trigger.isTrigger_Activated_Emit(true);
    }
}

Trigger_DistanceSystem::Trigger_DistanceSystem(Contexts& contexts)
    : _game(contexts.game), _armed(contexts.trig.GetGroup(Armed(TrigMatcher::Trigger_Distance()))) {}

void Trigger_DistanceSystem::Execute() {
    const auto positionOf = [this](int id) { return EntityWithId(_game, id).tr().Value->PosWorld(); };
    for (TrigEntity& trigger : _armed) {
        const Trigger_DistanceComponent rule = trigger.trigger_Distance();
        const Vec3 between = positionOf(rule.Id_GameEnt_B1) - positionOf(rule.Id_GameEnt_B2);
        // Both sides are squared, which saves the root: a ValueA of 5 and a distance of 4 are
        // compared as 25 and 16. The sign of ValueA is lost, so it should not be negative.
        if (CompareOpExtensions::Evaluate(rule.Op, rule.ValueA * rule.ValueA, glm::dot(between, between))) {
            trigger.isTrigger_Activated_Emit(true);
        }
    }
}

void OnTriggerActivated_EventOnActivated_TriggerActionRun_System::Execute(Batch<TrigEntity> triggers) {
    for (TrigEntity& trigger : triggers) {
        const int count = trigger.hasTrigger_Activated_Count() ? trigger.trigger_Activated_Count().Value : 0;
        trigger.ReplaceTrigger_Activated_Count(count + 1);
        for (TrigEntity& subscriber : _contexts.trig.GetEntitiesWithTrigger_Activated_Subscribe(trigger.id().Value)) {
            subscriber.isTrigger_Action_Run(true);
        }
    }
}

void Trigger_OnTimer_ChargeProgress01Refresh_System::Execute(Batch<TrigEntity> triggers) {
    for (const TrigEntity& trigger : triggers) {
        const Trigger_TimerComponent timer = trigger.trigger_Timer();
        // A total of 0 counts as fully charged, which avoids the division. An overshoot is not
        // clamped: 2.05 of 2 gives 1.025.
        const float progress = timer.Value_Total > 0 ? timer.Value_Passed / timer.Value_Total : 1;
        EntityWithId(_contexts.game, trigger.trigger_Timer_ToCharge01().Id_GameEnt).ReplaceCharge_Progress01(progress);
    }
}
