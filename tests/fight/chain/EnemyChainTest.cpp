/*
 * Checks the chain of enemies from its making to the moment the hero reaches one: sizes and
 * places, the enemies added by commands, the slowing of time and the clean-up on reload. Some
 * tests only load a level and call the map service or a command by hand, while others start play
 * and wait for the hero. The service holds the chain in order, and an enemy keeps its index there
 * even after it is dead or marked for destruction.
 */
#include "fight/FightTest.h"
#include "fight/chain/ChainCommands.h"
#include "platform/time/Clock.h"

using EnemyChainTest = FightTest;

TEST_F(EnemyChainTest, EnemiesGrowAndArePlacedBelowTheHero) {
    Load(kPlanets);
    EXPECT_EQ(CurEnemy(contexts()).view().GameObj->name, "Planet2");
    EXPECT_EQ(CurEnemy(contexts()).enemy_Index().Value, 0);
    EXPECT_FLOAT_EQ(CurEnemy(contexts()).size().Value, 0.35f);
    EXPECT_NEAR(HeightOf("TimescalePoint"), heroY() - 250, 0.01f);
    // The current power is copied into the game state by a system, so it needs one pass.
    Step();
    EXPECT_EQ(game().enemy_CurPower().Value, CurEnemy(contexts()).power().Value);

    // Both a dead enemy and one about to be destroyed must be skipped, so the third becomes
    // current.
    ChainEnemy(0).isDead(true);
    ChainEnemy(1).isDestroy(true);
    contexts().Services.CurMap->PlaceNextEnemy(contexts(), /*isPerfectLong=*/true);
    EXPECT_EQ(&CurEnemy(contexts()), &ChainEnemy(2));
    EXPECT_FLOAT_EQ(CurEnemy(contexts()).size().Value, 0.359f);
    // The distance between the two points scales with the enemy: 115 * 0.359 is about 41.3. A
    // perfect long placement also puts the enemy 500 below the hero instead of 250.
    EXPECT_NEAR(HeightOf("TimescalePoint") - HeightOf("LandPoint"), 115 * 0.359f, 0.01f);
    EXPECT_NEAR(HeightOf("TimescalePoint"), heroY() - 500, 0.01f);
}

TEST_F(EnemyChainTest, NoMoreEnemiesAreRemovedForBeginnersThanThereAre) {
    // Nine is more than the level has, so the removal must stop at an empty chain.
    config()._Beginner_Enemy_RemoveFirst = 9;
    Load(kPlanets);
    EXPECT_TRUE(contexts().Services.CurMap->GetEnemyEntLinks().empty());
}

TEST_F(EnemyChainTest, TheMegaBossComesWithItsChestOrNotAtAll) {
    Load(kArena);
    const EntLinkList& chain = contexts().Services.CurMap->GetEnemyEntLinks();
    ASSERT_EQ(chain.size(), 3);
    EXPECT_EQ(ChainEnemy(2).scene_Child().Parent, "Arena");
    EXPECT_EQ(contexts().Services.CurMap->GetEnemyRegularCount(), 2);

    auto& command =
        contexts().Services.CurMap.As<CurMapService_MBeh>()->_megaBoss_Command.As<CfCmd_TryAddMegaBoss_MBeh>()->Cmd();
    // Without any names the command must leave the chain alone and log nothing; the single error
    // expected below covers this run too.
    command._resIds_Megaboss = {};
    command.Run(contexts());
    command._resIds_Megaboss = {"Giant", "Nobody"};
    // The state holds an index from 0, so level numbers 1, 3 and 4 are stored as 0, 2 and 3.
    for (const int levelNumber : {1, 3, 4}) {
        staticPlayer().ReplaceLevel_CurI(levelNumber - 1);
        command.Run(contexts());
    }
    // Just one of these runs looked up the unknown name. It added nothing at all, not even a chest
    // on its own.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Res = null: \"Nobody\"")));
    EXPECT_EQ(chain.size(), 3);

    // Here the boss can be made, and the chain grows by two, from 3 to 5.
    staticPlayer().ReplaceLevel_CurI(5);
    command.Run(contexts());
    EXPECT_EQ(chain.size(), 5);
}

TEST_F(EnemyChainTest, EnemiesMadeFromATemplateJoinTheChain) {
    Load(kPlanets);
    // The id "create" lets the start list run one command twice and then pass that same command on
    // as the provider of the entities to add.
    Spawn(R"({"name": "Spawner", "components": [
        {"type": "CfCmd_CreateEntsFromResId_MBeh", "id": "create", "_parent": ".", "_worldPos": [1, 2, 3],
         "_stringProvider": {"type": "Provider_String_Random_MBeh", "_strList": ["Chest"]}},
        {"type": "OnStart_Commands_MBeh", "_commands": [
            "create", "create", {"type": "CfCmd_AddEnemiesToCurMapService_MBeh", "_entLinksProvider": "create"}]}]})");
    Step();
    ASSERT_EQ(contexts().Services.CurMap->GetEnemyEntLinks().size(), 5);
    EXPECT_EQ(ChainEnemy(4).view().GameObj->position(), Vec3(1, 2, 3));
    EXPECT_TRUE(ChainEnemy(4).hasScene_Child());
}

TEST_F(EnemyChainTest, TheHeroWindsUpStopsAtTheEnemyAndTimeSlows) {
    Load(kPlanets);
    Start();
    Await([] { return heroState() == PlayerState::PreAttack; }, "the wind-up");
    EXPECT_FALSE(isBarOn());
    // A touch during the wind-up, while the bar is still off, must change nothing in what follows.
    Touch();

    AwaitBar();
    EXPECT_NEAR(heroY(), HeightOf("TimescalePoint"), 0.1f);
    EXPECT_TRUE(CurEnemy(contexts()).isEnemy_Focused());
    // Time is slowed to a hundredth but not stopped.
    EXPECT_FLOAT_EQ(Clock::timeScale(), 0.01f);
    EXPECT_EQ(heroState(), PlayerState::PreAttack);
}

TEST_F(EnemyChainTest, TheTutorialStopsTimeUntilTheTap) {
    Load(kPlanets);
    // The tutorial appears only while it is marked as unfinished, so the mark has to be cleared
    // before the start.
    contexts().tut.isTutorFinishedComp(false);
    Start();
    AwaitNode(UiNodeIds::Tutorial);
    EXPECT_EQ(Clock::timeScale(), 0);
    Tap(HitResult::Regular);
    EXPECT_EQ(Clock::timeScale(), 1);
}

TEST_F(EnemyChainTest, ReloadingLeavesOneHeroAndAsManyEntities) {
    Load(kArena);
    const int count = game().count();
    for (int i = 0; i < 4; ++i) {
        // Every other round starts play first, so the reload is tried both from a waiting level
        // and from a running one.
        if (i % 2) Start();
        contexts().Services.CmdEnt->GameRestore_Begin(contexts());
        AwaitNewHero();
        EXPECT_EQ(game().GetGroup(GameMatcher::Player()).count(), 1);
        EXPECT_EQ(game().count(), count);
    }
}
