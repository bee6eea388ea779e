/*
 * Builds timers as trigger entities that belong to a game entity. Each method takes a trigger from
 * CreateTrigger, which ties it to its owner, and then adds what it waits for and what it does.
 * Actions refer to their targets by id.
 */
#include "base/factories/TrigEntService.h"

#include "schema/EntityIds.h"

namespace {

// A trigger that runs its own actions when it fires.
TrigEntity& CreateTrigger(Contexts& contexts, GameEntity& owner) {
    TrigEntity& trigger = contexts.trig.CreateEntity();
    DestroyWithExtensions::DestroyWith(trigger, contexts, owner);
    // Subscribed to its own id, the trigger is the one that answers its own firing.
    trigger.AddTrigger_Activated_Subscribe(trigger.id().Value);
    return trigger;
}

}  // namespace

TrigEntity& TrigEntService::Lifetime(Contexts& contexts, float sec, GameEntity& gameEnt) {
    TrigEntity& trigger = CreateTrigger(contexts, gameEnt);
    trigger.AddTrigger_Timer(sec, 0);
    trigger.AddTrigger_Action_FlagDestroyGameEnt(gameEnt.id().Value);
    return trigger;
}

TrigEntity& TrigEntService::RecreateChargeTimer(Contexts& contexts, GameEntity& ent, float totalSec, float secPassed) {
    if (ent.hasCharge_TrigEntId()) {
        TrigEntity* earlier = contexts.trig.GetEntityWithId(ent.charge_TrigEntId().Id_TrigEnt);
        // The finished timer destroys itself, while its id stays on the entity, so the lookup may
        // find nothing.
        if (earlier) earlier->isDestroy(true);
    }
    TrigEntity& trigger = CreateTrigger(contexts, ent);
    trigger.AddTrigger_Timer(totalSec, secPassed);
    trigger.AddTrigger_Timer_ToCharge01(ent.id().Value);
    trigger.AddTrigger_Action_FlagDestroyTrigEnt(trigger.id().Value);
    ent.ReplaceCharge_TrigEntId(trigger.id().Value);
    // Replace serves both the first charge and a restart, when the component is already there.
    ent.ReplaceCharge_Progress01(0);
    return trigger;
}

TrigEntity& TrigEntService::SpawnTimer(Contexts& contexts, GameEntity& spawnerEnt, int count, float intervalSec,
                                       Ref<EntConfig_Base_SObj> entConfig) {
    TrigEntity& trigger = CreateTrigger(contexts, spawnerEnt);
    const int id = trigger.id().Value;
    // Activated from the start, without a timer, so the first spawn does not wait for an interval.
    trigger.isTrigger_Activated_Emit(true);
    trigger.AddTrigger_Activated_Count(0);
    trigger.AddTrigger_Action_SpawnerSpawnCmd(spawnerEnt.id().Value, entConfig);
    // With a count of 3 and an interval of 2 seconds, spawns come at 0, 2 and 4 seconds, and then
    // the trigger goes.
    trigger.AddTrigger_Action_FlagDestroyTrigEnt_CompareOp_ActivatedCount(id, CompareOp::GE, count);
    // The timer first comes with the cleanup after the first spawn.
    trigger.AddTrigger_Action_Cleanup_ReplaceActivated(id, false);
    trigger.AddTrigger_Action_Cleanup_ReplaceTimer(id, intervalSec, 0);
    return trigger;
}
