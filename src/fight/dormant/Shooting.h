// Projectiles, collisions and healing. No entity of the game carries a weapon, and nothing issues these commands.
#pragma once

#include "schema/SystemBases.h"

namespace Utils {
[[nodiscard]] PosToParent CalcPosToParent(const SceneObject& object);
}

namespace Utils_Shoot {
// Fires the shooter's weapon and answers with the projectile; null when it is out of ammunition.
GameEntity* Shoot(Contexts& contexts, GameEntity& shooter);
}  // namespace Utils_Shoot

// All that describes a shot lasts one pass.
class ShootSystem : public Feature {
public:
    explicit ShootSystem(Contexts& contexts);
};

// An enemy that circles its parent may shoot each time it passes in front of it.
class EnemyShoot_System : public PlainSystem {
public:
    explicit EnemyShoot_System(Contexts& contexts);

    void Execute() override;

private:
    void TryShoot(GameEntity& enemy);

    Group<GameEntity>& _armedEnemies;
};

// A projectile sticks in the level's base, and kills an enemy.
class CollisionSystem : public ReactTo<CmdEntity, CollisionComponent> {
public:
    using ReactTo::ReactTo;

private:
    void Execute(Batch<CmdEntity> commands) override;
    void Strike(GameEntity& projectile, GameEntity& target);
};

// Heals the living, even beyond their total.
struct HealSystem : ReactTo<CmdEntity, Hp_HealComponent> {
    using ReactTo::ReactTo;
    void Execute(Batch<CmdEntity> commands) override;
};

// The game is lost when an enemy gets past the hero, to his left.
struct OnEnemyPos_GameLoseBegin_System : PlainSystem {
    using PlainSystem::PlainSystem;
    void Execute() override;
};
