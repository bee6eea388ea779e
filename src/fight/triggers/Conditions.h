// What makes a trigger fire: a timer of game time, or the distance between two entities. A trigger that has fired
// rests until an action re-arms it.
#pragma once

#include "schema/SystemBases.h"

class Trigger_TimerSystem : public System {
public:
    explicit Trigger_TimerSystem(Contexts& contexts);

    void Execute() override;

private:
    Contexts& _contexts;
    Group<TrigEntity>& _running;
};

class Trigger_DistanceSystem : public System {
public:
    explicit Trigger_DistanceSystem(Contexts& contexts);

    void Execute() override;

private:
    GameContext& _game;
    Group<TrigEntity>& _armed;
};

// Counts the firing, and lets the trigger's subscribers run their actions in this pass.
struct OnTriggerActivated_EventOnActivated_TriggerActionRun_System
    : ReactTo<TrigEntity, Trigger_Activated_EmitComponent> {
    using ReactTo::ReactTo;
    void Execute(Batch<TrigEntity> triggers) override;
};

struct Trigger_OnTimer_ChargeProgress01Refresh_System
    : ReactTo<TrigEntity, Trigger_TimerComponent, Trigger_Timer_ToCharge01Component> {
    using ReactTo::ReactTo;
    void Execute(Batch<TrigEntity> triggers) override;
};
