/*
 * Runs single presentation commands from spawned objects inside a real fight. One test follows a
 * delayed command past the end of its object and of its session, the other the choice of the enemy
 * camera.
 */
#include "fight/FightTest.h"
#include "fight/presentation/CameraCommands.h"
#include "fight/presentation/FlowCommands.h"

#include <set>

using FightCommandsTest = FightTest;

TEST_F(FightCommandsTest, ADelayedDeathOutlivesItsObjectButNotItsSession) {
    Play(kPlanets);
    const auto reportDeath = [this] {
        const Ref<SceneObject> object =
            Spawn(R"({"name": "Trap", "components": [{"type": "CfCmd_Service_Cmd_PlayerDied_MBeh"}]})");
        // The object is destroyed straight after Run, so the delayed death has to live on without
        // it.
        object->Get<CfCmd_Base_MBeh>()->Run();
        object->Destroy();
    };

    reportDeath();
    contexts().Services.CmdEnt->GameRestart_Begin(contexts());
    StepSeconds(1);
    EXPECT_EQ(node(), UiNodeIds::Game);

    reportDeath();
    StepSeconds(1);
    EXPECT_EQ(node(), UiNodeIds::Revive);
}

TEST_F(FightCommandsTest, TheEnemyCameraIsDrawnAtRandomOnlyAfterTheTutorial) {
    Load(kPlanets);
    const auto command = Spawn(R"({"name": "Enemy", "components": [{"type": "CfCmd_CamEnemy_ActivateRandom_MBeh",
        "_priority": 30, "_cams": [{"type": "VirtualCamera"}, {"type": "VirtualCamera"}]}]})")
                             ->Get<CfCmd_CamEnemy_ActivateRandom_MBeh>();
    const auto drawMany = [&] {
        std::set<VirtualCamera*> drawn;
        // With two cameras and an even draw, thirty runs miss one of them about once in five
        // hundred million tries.
        for (int i = 0; i < 30; ++i) {
            command->Run();
            drawn.insert(command->Get().get());
        }
        return drawn;
    };

    contexts().tut.isTutorFinishedComp(false);
    EXPECT_THAT(drawMany(), testing::ElementsAre(command->Cmd()._cams[0].get()));
    EXPECT_EQ(VirtualCamera::Highest(), command->Get());
    contexts().tut.isTutorFinishedComp(true);
    EXPECT_EQ(drawMany().size(), 2);
}
