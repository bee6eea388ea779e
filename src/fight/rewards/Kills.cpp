/*
 * Turns deaths into their consequences: the destroy flag, the died command, the chest, the boss
 * counters and the level's kill count. Each system does one of these for a whole batch of dead
 * entities.
 */
#include "fight/rewards/Kills.h"

#include "base/ids/EntIds.h"
#include "fight/Fighters.h"
#include "platform/time/Scheduler.h"

namespace {

constexpr float kGameOverCheckDelaySec = 0.001f;

// Shows the first chest found and stops; without a chest nothing happens.
void ShowChest(GameContext& game) {
    for (GameEntity& enemy : game.GetGroup(GameMatcher::Enemy_Type())) {
        if (!IsEnemyType(enemy, EnemyTypeIds::Chest)) continue;
        enemy.ReplaceVisible(true);
        return;
    }
}

}  // namespace

OnDead_FlagDestroySystem::OnDead_FlagDestroySystem(Contexts& contexts)
    : ReactiveSystem(contexts.game,
                     GameMatcher::Dead().NoneOf(GameMatcher::Destroy(), GameMatcher::Dead_DontDestroy())) {}

// Checks again when the batch is handled, since an entity may have been revived or spared after it
// was collected.
bool OnDead_FlagDestroySystem::Filter(const GameEntity& entity) const {
    return entity.isDead() && !entity.isDead_DontDestroy();
}

void OnDead_FlagDestroySystem::Execute(Batch<GameEntity> entities) {
    for (GameEntity& entity : entities) entity.isDestroy(true);
}

void OnEnemyDead_EnemyDied_System::Execute(Batch<GameEntity> enemies) {
    // The command carries the enemy's id, not the entity.
    for (const GameEntity& enemy : enemies) _contexts.Services.CmdEnt->Enemy_Died(_contexts, enemy.id().Value);
}

void OnEnemyDeadMegaBoss_ChestVisible_System::Execute(Batch<GameEntity> enemies) {
    for (const GameEntity& enemy : enemies) {
        if (IsEnemyType(enemy, EnemyTypeIds::MegaBoss)) ShowChest(_contexts.game);
    }
}

void OnEnemyDead_Increase_BossDeadCount_System::Execute(Batch<GameEntity> enemies) {
    GameStateContext& state = _contexts.gameState;
    for (const GameEntity& enemy : enemies) {
        if (IsEnemyType(enemy, EnemyTypeIds::Boss)) {
            // At the largest value the counter stays where it is instead of overflowing.
            state.ReplaceBoss_DeadCount(Math::SaturatingAdd(state.boss_DeadCount().Value, 1));
        } else if (IsEnemyType(enemy, EnemyTypeIds::MegaBoss)) {
            state.ReplaceMegaBoss_DeadCount(Math::SaturatingAdd(state.megaBoss_DeadCount().Value, 1));
        }
    }
}

void OnEnemyDead_IncreaseLevelEnemyKilled_GameOverCheckDelayed_System::Execute(Batch<GameEntity> enemies) {
    // Adds the batch in one step: with 4 killed before and 3 in the batch, the count goes straight
    // to 7.
    _contexts.gameState.ReplaceLevel_Enemy_Killed(_contexts.gameState.level_Enemy_Killed().Value + enemies.count());
    // One check serves the whole batch, and it runs after the new count is set.
    Scheduler::CallDelayed(kGameOverCheckDelaySec,
                           [&contexts = _contexts] { contexts.Services.CmdEnt->GameOver_Check(contexts); });
}
