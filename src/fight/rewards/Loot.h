// Loot. Dropped coins fly to the hero and gather in the level's purse, which reaches the balance only with a win.
#pragma once

#include "fight/rewards/Kills.h"

// Changes the player's balance; a negative amount is a payment.
void AddCoins(Contexts& contexts, int amount);
// Changes what a save adds to the balance for a prize that is not paid yet, or a price that buys nothing yet.
void AddUnsettledCoins(Contexts& contexts, int amount);

struct OnEnemyDead_SpawnCoins_System : OnEnemyDeadSystem {
    using OnEnemyDeadSystem::OnEnemyDeadSystem;
    void Execute(Batch<GameEntity> enemies) override;
};

// A chest pays at every hit, and nothing more when it breaks.
struct OnHpDamageTakeThisFrame_Chest_SpawnCoinsSystem : ReactTo<GameEntity, Hp_DamageTake_ThisFrame> {
    using ReactTo::ReactTo;
    void Execute(Batch<GameEntity> takers) override;
};

// A broken chest gives the next trophy part, as long as there is one.
struct OnEnemyDeadChest_SpawnTrophyPart_System : OnEnemyDeadSystem {
    using OnEnemyDeadSystem::OnEnemyDeadSystem;
    void Execute(Batch<GameEntity> enemies) override;
};

using CoinsCollectFlag_CleanupSystem = ClearEachPass<GameEntity, Coins_CollectFlagComponent>;

// These two put coins straight into the balance, past the purse.
struct PreToCmd_CoinsCollected_System : ReactTo<PreEntity, Coins_CollectedComponent> {
    using ReactTo::ReactTo;
    void Execute(Batch<PreEntity> requests) override;
};

struct CoinsCollectedSystem : ReactTo<CmdEntity, Coins_CollectedComponent> {
    using ReactTo::ReactTo;
    void Execute(Batch<CmdEntity> commands) override;
};
