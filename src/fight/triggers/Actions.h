// What the subscribers of a trigger do when it fires. Each action is a component, and has one system.
#pragma once

#include "schema/SystemBases.h"

// Runs an action in the pass in which its trigger fired.
template <class Action>
class TriggerActionSystem : public ReactTo<TrigEntity, Trigger_Action_RunComponent, Action> {
public:
    using ReactTo<TrigEntity, Trigger_Action_RunComponent, Action>::ReactTo;

private:
    virtual void Run(const Action& action) = 0;

    void Execute(Batch<TrigEntity> subscribers) final {
        for (const TrigEntity& subscriber : subscribers) Run(subscriber.Get<Action>());
    }
};

// Runs an action on another trigger, or on its own, once the pass is over.
template <class Action>
class TriggerCleanupSystem : public System {
public:
    explicit TriggerCleanupSystem(Contexts& contexts)
        : _trig(contexts.trig), _due(_trig.GetGroup(TrigMatcher::Of<Trigger_Action_RunComponent, Action>())) {}

    void Cleanup() final {
        for (const TrigEntity& subscriber : _due) {
            const Action action = subscriber.Get<Action>();
            if (TrigEntity* target = _trig.GetEntityWithId(action.Id_TrigEnt)) Run(action, *target);
        }
    }

private:
    virtual void Run(const Action& action, TrigEntity& target) = 0;

    TrigContext& _trig;
    Group<TrigEntity>& _due;
};

struct Trigger_Action_SpawnerSpawnCmd_System : TriggerActionSystem<Trigger_Action_SpawnerSpawnCmdComponent> {
    using TriggerActionSystem::TriggerActionSystem;
    void Run(const Trigger_Action_SpawnerSpawnCmdComponent& action) override;

    // Makes the recipe's entity at the spawner's place; it dies with the spawner.
    static void SpawnEntConfig(Contexts& contexts, GameEntity& spawner, const IEntWithParams& recipe);
};

// Issues one check, however many triggers ask for it.
struct Trigger_Action_CheckGameOver_System
    : ReactTo<TrigEntity, Trigger_Action_RunComponent, Trigger_Action_CheckGameOverComponent> {
    using ReactTo::ReactTo;
    void Execute(Batch<TrigEntity>) override { _contexts.Services.CmdEnt->GameOver_Check(_contexts); }
};

struct Trigger_Action_FlagDestroyGameEnt_System : TriggerActionSystem<Trigger_Action_FlagDestroyGameEntComponent> {
    using TriggerActionSystem::TriggerActionSystem;
    void Run(const Trigger_Action_FlagDestroyGameEntComponent& action) override;
};

struct Trigger_Action_FlagDestroyTrigEnt_System : TriggerActionSystem<Trigger_Action_FlagDestroyTrigEntComponent> {
    using TriggerActionSystem::TriggerActionSystem;
    void Run(const Trigger_Action_FlagDestroyTrigEntComponent& action) override;
};

struct Trigger_Action_FlagDestroyTrigEnt_CompareOp_ActivatedCount_System
    : TriggerActionSystem<Trigger_Action_FlagDestroyTrigEnt_CompareOp_ActivatedCountComponent> {
    using TriggerActionSystem::TriggerActionSystem;
    void Run(const Trigger_Action_FlagDestroyTrigEnt_CompareOp_ActivatedCountComponent& action) override;
};

struct Trigger_Action_Cleanup_ReplaceActivated_System
    : TriggerCleanupSystem<Trigger_Action_Cleanup_ReplaceActivatedComponent> {
    using TriggerCleanupSystem::TriggerCleanupSystem;
    void Run(const Trigger_Action_Cleanup_ReplaceActivatedComponent& action, TrigEntity& target) override {
        target.isTrigger_Activated_Emit(action.Value);
    }
};

struct Trigger_Action_Cleanup_ReplaceTimer_System : TriggerCleanupSystem<Trigger_Action_Cleanup_ReplaceTimerComponent> {
    using TriggerCleanupSystem::TriggerCleanupSystem;
    void Run(const Trigger_Action_Cleanup_ReplaceTimerComponent& action, TrigEntity& target) override {
        target.ReplaceTrigger_Timer(action.Value_Total, action.Value_Passed);
    }
};

using Trigger_Action_Run_Cleanup_System = ClearEachPass<TrigEntity, Trigger_Action_RunComponent>;

// Spawns from the spawner's own recipe and re-arms the timer, until the spawner's count is used up. In no feature.
struct Trigger_Action_Spawner_System
    : ReactTo<TrigEntity, Trigger_Activated_EmitComponent, Trigger_Action_SpawnerComponent> {
    using ReactTo::ReactTo;
    void Execute(Batch<TrigEntity> triggers) override;
};
