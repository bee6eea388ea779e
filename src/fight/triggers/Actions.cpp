/*
 * Carries out what triggers ask for: spawning an entity, or marking a game entity or a trigger for
 * destruction. Actions hold ids instead of references, so a target is looked up when the action
 * runs, and one that is gone is skipped. SpawnEntConfig is the spawning path shared by the command
 * action and Trigger_Action_Spawner_System, which also keeps the spawner's count and timer.
 */
#include "fight/triggers/Actions.h"

#include "fight/EntityLookups.h"
#include "platform/scene/SceneObject.h"
#include "schema/EntityIds.h"

void Trigger_Action_SpawnerSpawnCmd_System::Run(const Trigger_Action_SpawnerSpawnCmdComponent& action) {
    if (GameEntity* spawner = _contexts.game.GetEntityWithId(action.Id_GameEnt)) {
        SpawnEntConfig(_contexts, *spawner, *action.EntConfig);
    } else {
        _contexts.Services.Log->Log("spawnerEnt == null");
    }
}

void Trigger_Action_SpawnerSpawnCmd_System::SpawnEntConfig(Contexts& contexts, GameEntity& spawner,
                                                           const IEntWithParams& recipe) {
    GameEntity& spawned = contexts.Services.GameEnt->Create(contexts, recipe.EntId(), contexts.game, /*addView=*/true,
                                                            spawner.tr().Value->PosWorld());
    // The parameters act in the recipe's order, and the spawner's own action below comes after
    // them, so it has the last word on a value that both set.
    for (IEntityAction2* parameter : recipe.Params()) parameter->Act(contexts, spawned);
    DestroyWithExtensions::DestroyWith(spawned, contexts, spawner);
    if (spawner.hasSpawner_EntAction_FromGameObjProvider()) {
        const Ref<SceneObject> holder = GetViewPart(spawner, spawner.spawner_EntAction_FromGameObjProvider().Value);
        holder->Get<IEntityAction>()->Act(contexts, spawned);
    }
    contexts.Services.CmdEnt->Level_Progress01_Refresh(contexts);
}

void Trigger_Action_FlagDestroyGameEnt_System::Run(const Trigger_Action_FlagDestroyGameEntComponent& action) {
    if (GameEntity* target = _contexts.game.GetEntityWithId(action.Id_GameEnt)) target->isDestroy(true);
}

void Trigger_Action_FlagDestroyTrigEnt_System::Run(const Trigger_Action_FlagDestroyTrigEntComponent& action) {
    if (TrigEntity* target = _contexts.trig.GetEntityWithId(action.Id_TrigEnt)) target->isDestroy(true);
}

void Trigger_Action_FlagDestroyTrigEnt_CompareOp_ActivatedCount_System::Run(
    const Trigger_Action_FlagDestroyTrigEnt_CompareOp_ActivatedCountComponent& action) {
    TrigEntity* target = _contexts.trig.GetEntityWithId(action.Id_TrigEnt);
    // If the target is the trigger that has just fired, its count already includes this firing,
    // because the count is raised before the subscribers are marked to run: it reads 1 at the
    // first firing.
    if (target && CompareOpExtensions::Evaluate(action.Op, target->trigger_Activated_Count().Value, action.ValueB)) {
        target->isDestroy(true);
    }
}

void Trigger_Action_Spawner_System::Execute(Batch<TrigEntity> triggers) {
    for (TrigEntity& trigger : triggers) {
        GameEntity* spawner = _contexts.game.GetEntityWithId(trigger.trigger_Action_Spawner().Id_GameEnt);
        if (!spawner) continue;
        if (spawner->hasSpawner_Count()) {
            const Spawner_CountComponent count = spawner->spawner_Count();
            // With a total of 3, counts 0, 1 and 2 spawn and 3 does not. Skipping here also leaves
            // the trigger activated, so its timer stays at rest. A spawner without a count has no
            // limit.
            if (count.Value >= count.ValueTotal) continue;
            spawner->ReplaceSpawner_Count(count.ValueTotal, count.Value + 1);
        }
        // Both resets are needed: clearing the flag lets the timer run again, and a timer left
        // full would fire at its next step.
        trigger.ReplaceTrigger_Timer(trigger.trigger_Timer().Value_Total, 0);
        trigger.isTrigger_Activated_Emit(false);
        Trigger_Action_SpawnerSpawnCmd_System::SpawnEntConfig(_contexts, *spawner, *spawner->spawner_EntConfig().Value);
    }
}
