// The bookkeeping of a death. All of it happens in the pass in which the entity is marked Dead.
#pragma once

#include "schema/SystemBases.h"

using OnEnemyDeadSystem = ReactTo<GameEntity, DeadComponent, EnemyComponent>;

// The dead are destroyed, unless they carry Dead_DontDestroy.
class OnDead_FlagDestroySystem : public ReactiveSystem<GameEntity> {
public:
    explicit OnDead_FlagDestroySystem(Contexts& contexts);

private:
    bool Filter(const GameEntity& entity) const override;
    void Execute(Batch<GameEntity> entities) override;
};

struct OnEnemyDead_EnemyDied_System : OnEnemyDeadSystem {
    using OnEnemyDeadSystem::OnEnemyDeadSystem;
    void Execute(Batch<GameEntity> enemies) override;
};

struct OnEnemyDeadMegaBoss_ChestVisible_System : OnEnemyDeadSystem {
    using OnEnemyDeadSystem::OnEnemyDeadSystem;
    void Execute(Batch<GameEntity> enemies) override;
};

struct OnEnemyDead_Increase_BossDeadCount_System : OnEnemyDeadSystem {
    using OnEnemyDeadSystem::OnEnemyDeadSystem;
    void Execute(Batch<GameEntity> enemies) override;
};

struct OnEnemyDead_IncreaseLevelEnemyKilled_GameOverCheckDelayed_System : OnEnemyDeadSystem {
    using OnEnemyDeadSystem::OnEnemyDeadSystem;
    void Execute(Batch<GameEntity> enemies) override;
};
