#include "ecs/EntityIds.h"
#include "fight/arena/StandHits.h"
#include "game/startup/ContextsSetup.h"
#include "support/GameTest.h"

namespace {

// A system built on contexts of its own, as a benchmark or a tool may build one, beside the running game.
class OwnContextsTest : public GameTest {
protected:
    OwnContextsTest() {
        Boot();
        EntId::SubscribeId(mine);
        ContextsExtensions2::InitServices(mine);
    }

    // A hero and a giant of the arena, in the given contexts.
    static GameEntity& StandOff(Contexts& contexts) {
        GameEntity& hero = contexts.game.CreateEntity();
        hero.isPlayer(true);
        hero.isPlayer_Cur(true);
        GameEntity& giant = contexts.game.CreateEntity();
        giant.isEnemy(true);
        giant.AddEnemy_Type(EnemyTypeIds::MegaBoss);
        giant.AddFightMode(FightModeIds::Stand);
        contexts.game.ReplaceEnemy_Cur(giant.id().Value);
        contexts.gameState.ReplaceTurn(Turn::Player);
        return giant;
    }

    Contexts mine;
};

TEST_F(OwnContextsTest, AMissInTheArenaReachesOnlyTheContextsTheSystemWasGiven) {
    OnHit_Miss_Stand_System miss(mine);
    System& system = miss;
    GameEntity& giant = StandOff(mine);
    mine.Services.CmdEnt->Hit_Miss(mine, 0, mine.game.player_CurEntity()->id().Value, giant.id().Value);
    system.Execute();

    EXPECT_TRUE(giant.isHp_DamageGive_Trigger());
    EXPECT_EQ(game().GetGroup(GameMatcher::Hp_DamageGive_Trigger()).count(), 0);
    EXPECT_EQ(contexts().cmd.GetGroup(CmdMatcher::Hit_Miss()).count(), 0);
}

}  // namespace
