// Hit points and death, and the marks that a blow leaves on an entity for one pass.
#pragma once

#include "schema/SystemBases.h"

struct DamageSystem : ReactTo<CmdEntity, Hp_DamageComponent> {
    using ReactTo::ReactTo;
    void Execute(Batch<CmdEntity> commands) override;
};

// A boss grows stronger with each pass in which it is hurt.
struct OnHpDamageTakeThisFrame_PowerMultSystem
    : ReactTo<GameEntity, Hp_DamageTake_ThisFrame, Hp_DamageTake_ThisFrame_PowerMult> {
    using ReactTo::ReactTo;
    void Execute(Batch<GameEntity> entities) override;
};

// Removes an entity that was killed outright, whatever its hit points.
struct OnKilledSystem : ReactTo<GameEntity, IsKilledComp> {
    using ReactTo::ReactTo;
    void Execute(Batch<GameEntity> entities) override;
};

using Cleanup_HpDamageTakeThisFrame_System = ClearEachPass<GameEntity, Hp_DamageTake_ThisFrame>;
using Cleanup_HpDamageGiveTrigger_System = ClearEachPass<GameEntity, Hp_DamageGive_TriggerComponent>;
using HitPefrectFlag_CleanupSystem = ClearEachPass<GameEntity, Hit_PerfectFlagComponent>;
