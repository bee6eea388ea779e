/*
 * Sends damage commands straight at a boss, with no taps or animation, and steps once to see how
 * the blows of one pass merge into hit points, power and a killer.
 */
#include "fight/FightTest.h"

using DamageTest = FightTest;

TEST_F(DamageTest, BlowsOfOnePassAddUpAndStrengthenABossOnce) {
    Load(kBoss);
    GameEntity& boss = ChainEnemy(1);
    boss.ReplacePower(10);
    const auto strike = [&](int giver, float value) {
        contexts().Services.CmdEnt->Hp_Damage(contexts(), giver, boss.id().Value, value);
    };

    strike(1, 0.00009f);
    contexts().Services.CmdEnt->Hp_Damage(contexts(), 1, /*id_GameEnt_Taker=*/99999, 1);
    Step();
    EXPECT_EQ(boss.hp().Value, 4);
    EXPECT_EQ(boss.power().Value, 10);

    // The blows sum to 3 and leave 4 - 3 = 1, while power grows by a tenth only once, from 10 to
    // 11.
    strike(1, 1);
    strike(1, 2);
    boss.isHit_PerfectFlag(true);
    Step();
    EXPECT_EQ(boss.hp().Value, 1);
    EXPECT_FLOAT_EQ(boss.power().Value, 11);
    EXPECT_FALSE(boss.hasHp_DamageTake_ThisFrame() || boss.isHit_PerfectFlag());

    // A sliver of hit points counts as none, and the dead take no more.
    strike(2, 0.995f);
    strike(3, 1);
    Step();
    EXPECT_TRUE(boss.isDead());
    EXPECT_EQ(boss.hp().Value, 0);
    EXPECT_EQ(boss.dead_KillerId().Id_GameEnt, 2);
}
