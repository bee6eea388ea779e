/*
 * Takes the damage of each command off its taker's hit points, adds it to a tally on that entity
 * and marks the entity dead when nothing is left. The tally then drives the second system, which
 * multiplies the power of a hurt entity. A kill that bypasses hit points goes through the third,
 * which marks the entity for destruction before it runs the entity's own actions.
 */
#include "fight/hits/Damage.h"

#include "base/wiring/EntityActions.h"

namespace {

constexpr float kLeastDamage = 1e-4f;
// What rounding may leave over does not keep an entity alive.
constexpr float kDeadAtHp = 0.01f;

}  // namespace

void DamageSystem::Execute(Batch<CmdEntity> commands) {
    for (const CmdEntity& command : commands) {
        const Hp_DamageComponent damage = command.hp_Damage();
        if (damage.Value < kLeastDamage) continue;
        GameEntity* taker = _contexts.game.GetEntityWithId(damage.Id_GameEnt_Taker);
        // A second lethal blow in the same batch finds 0 hit points here and is skipped, so the
        // first killer's id stays.
        if (!taker || taker->isDestroy() || taker->hp().Value <= 0) continue;

        const float hp = taker->hp().Value - damage.Value;
        const bool isKilled = hp <= kDeadAtHp;
        taker->ReplaceHp(isKilled ? 0 : hp);
        // Blows of one pass add up: 3 and then 4 leave a tally of 7.
        const float taken = taker->hasHp_DamageTake_ThisFrame() ? taker->hp_DamageTake_ThisFrame().Value : 0;
        taker->ReplaceHp_DamageTake_ThisFrame(taken + damage.Value);
        if (!isKilled) continue;

        taker->isDead(true);
        taker->ReplaceDead_KillerId(damage.Id_GameEnt_Giver);
    }
}

void OnHpDamageTakeThisFrame_PowerMultSystem::Execute(Batch<GameEntity> entities) {
    for (GameEntity& entity : entities) {
        entity.ReplacePower(entity.power().Value * entity.hp_DamageTake_ThisFrame_PowerMult().Value);
    }
}

void OnKilledSystem::Execute(Batch<GameEntity> entities) {
    for (GameEntity& entity : entities) {
        entity.isDestroy(true);
        if (!entity.hasOnKilledComp()) continue;
        const auto actions = entity.onKilledComp().Actions;
        EntityActionExtensions::Run(*actions, _contexts, entity);
    }
}
