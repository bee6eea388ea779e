// From the fall toward an enemy to the fight with it. The hero winds up near the enemy's timescale point, the battle
// begins when he reaches it, and if he sinks too close to the enemy without a tap, that is a miss.
#pragma once

#include "base/wiring/Commands.h"
#include "schema/SystemBases.h"

// The three checks that run in every pass.
struct CheckEnemyCur_PlayerPreAttackState_System : PlainSystem {
    using PlainSystem::PlainSystem;
    void Execute() override;
};

struct CheckEnemyCur_PlayerReachedEnemy_System : PlainSystem {
    using PlainSystem::PlainSystem;
    void Execute() override;
};

struct CheckEnemyCur_PlayerReachedMin_HitMiss_System : PlainSystem {
    using PlainSystem::PlainSystem;
    void Execute() override;
};

// Against a mega-boss the hero only stops: its intro begins the battle.
struct OnPlayerReachedEnemy_EnemyFocused_FogSet_EnemyBattleBegin_System
    : ReactTo<GameEntity, Player_ReachedEnemyComponent> {
    using ReactTo::ReactTo;
    void Execute(Batch<GameEntity> players) override;
};

// Turns the bar on and sets the pace of the world for the tap.
struct OnEnemyBattleBegin_System : ReactTo<CmdEntity, Enemy_BattleBeginComponent> {
    using ReactTo::ReactTo;
    void Execute(Batch<CmdEntity> commands) override;
};

// These two keep Enemy_CurPower up to date.
struct OnEnemyCur_RefreshEnemyCurPower_System : ReactTo<GameEntity, Enemy_CurComponent> {
    using ReactTo::ReactTo;
    void Execute(Batch<GameEntity> holders) override;
};

struct OnPower_RefreshEnemyCurPower_System : ReactTo<GameEntity, PowerComponent> {
    using ReactTo::ReactTo;
    void Execute(Batch<GameEntity> entities) override;
};

// Declares that the hero has come up to the current enemy, wherever he is.
struct CfCmd_PlayerReachedEnemyCur : CfCmd_Game_Base {
    void Run(Contexts& contexts) override;
};
struct CfCmd_PlayerReachedEnemyCur_MBeh : CfCmd_Base_T_MBeh<CfCmd_PlayerReachedEnemyCur> {};
