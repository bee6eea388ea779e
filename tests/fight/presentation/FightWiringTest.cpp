/*
 * Builds commands from short wiring texts, runs them on a booted fight and looks at what they
 * changed. Run wires a command together with the objects it refers to by name, and Part finds one
 * of those objects afterwards. Some commands are judged by the tracks they bind, some by the
 * letters that Trace returns, and others by the entities. Where a command acts with a delay, the
 * test has to step before it looks. Cases in one table share the same game, so the state that one
 * leaves behind is there for the next.
 */
#include "base/wiring/GameObjProvider.h"
#include "fight/Fighters.h"
#include "platform/animation/Timeline.h"
#include "wiring/WiringTest.h"

namespace {

// The fight's commands, with a hero who has a part "Anim".
struct FightWiring : WiringTest {
    // heroView is a member and so is set before this body runs, which lets the body add the part
    // to it.
    FightWiring() {
        heroView->GetOrAdd<GameObjProvider>()->Set(GameObjProviderIds::Anim, SceneObject::Create("Anim", heroView));
    }

    // The object "Line", whose timeline has a track for each look and one that moves the hero.
    const std::string line = R"({'name': 'Line', 'components': [{'type': 'TimelineDirector', 'tracks': [
        {'type': 'AnimationTrack', 'name': 'Player_Anim'}, {'type': 'AnimationTrack', 'name': 'Player_Anim_Minotaur'},
        {'type': 'TransformTweenTrack', 'name': 'Player_Move',
         'clips': [{'name': 'Tween', 'duration': 1, 'from': {'name': 'from'}, 'to': {'name': 'to'}}]}]}]})";

    // What its tracks are bound to.
    std::string Targets() {
        // Gives one name for each track in the order of the tracks, each followed by a space and
        // with "-" for an unbound one. "Anim - Hero " means that the first and third are bound.
        std::string names;
        for (const auto& track : Part<TimelineDirector>("Line")->tracks) {
            names += (track->target ? track->target->name : "-") + " ";
        }
        return names;
    }

    const Ref<SceneObject> heroView = CurHero(contexts()).view().GameObj;
};

TEST_F(FightWiring, TimelinesAreBoundToTheHeroOnTheTrackOfHisLook) {
    const Ref<SceneObject> marker = SceneObject::Create("Marker");
    // Set before the commands run, because the way back moves this marker; its height is compared
    // with the return point at the end.
    CurEnemy(contexts()).view().GameObj->Get<GameObjProvider>()->Set(GameObjProviderIds::Point_HitTween_Begin, marker);
    // A command's text leaves out the leading 'CfCmd_ but brings its own closing quote, so that
    // fields can follow the type, as in the third case. There the track is named outright, and the
    // hero is bound to it even with the Minotaur look. The targets follow the order of the tracks
    // in "Line": Player_Anim, Player_Anim_Minotaur, Player_Move.
    const struct {
        std::string command;
        const char* look;
        const char* targets;
    } cases[] = {
        {"Prepare_HitRegular_Fall_MBeh'", ResIds::Res_Player_Girl, "Anim - - "},
        {"Prepare_HitRegular_Fall_MBeh'", ResIds::Res_Player_Minotaur, "- Anim - "},
        {"MegaBoss_Timeline_Bind_MBeh', '_keyPlayerAnim': 'Player_Anim'", ResIds::Res_Player_Minotaur, "Anim - - "},
        {"Prepare_HitReturn_Fall_MBeh'", ResIds::Res_Player_Minotaur, "Anim - Hero "},
        {"Prepare_HitReturn_PreAttack_MBeh'", ResIds::Res_Player_Minotaur, "Anim - Hero "},
        {"Prepare_HitReturn_PreAttack_MBeh'", ResIds::Res_Player_Girl, "- Anim Hero "},
    };
    for (const auto& c : cases) {
        staticPlayer().ReplacePlayer_ViewRes(c.look);
        // Each run is given "Line" anew, so a binding made in an earlier case cannot pass for one
        // made in this one.
        Run("'CfCmd_" + c.command + ", '_director': 'Line'", line);
        EXPECT_EQ(Targets(), c.targets) << c.command << c.look;
    }

    // The last of them carries him from the enemy to the return point.
    const Ref<TimelineDirector> wayBack = Part<TimelineDirector>("Line");
    // Evaluate poses the hero at the start of the tween, which is the enemy's landing point.
    wayBack->Evaluate();
    EXPECT_EQ(heroView->position(), GetViewPart(CurEnemy(contexts()), GameObjProviderIds::LandPoint)->position());
    EXPECT_EQ(marker->position().y, ReturnPoint(contexts(), CurHero(contexts()), CurEnemy(contexts())).y);
}

TEST_F(FightWiring, TheArenaIntroPutsTheHeroOnHisMark) {
    // "Line" has no track for a camera, so the Minotaur track takes that part here. "Mark" serves
    // both as the hero's place and as the camera object, which is why its name turns up among the
    // targets.
    Run(R"('CfCmd_PrepareMegabossIntro_MBeh', '_director': 'Line', '_playerPos': 'Mark', '_vCamGameObj': 'Mark',
        '_keyPlayer_Anim': 'Player_Anim', '_keyCam_Move': 'Player_Anim_Minotaur', '_keyPlayer_Move': 'Player_Move')",
        line + ", {'name': 'Mark', 'position': [1, 2, 3]}");
    EXPECT_EQ(Targets(), "Anim Mark Hero ");
    EXPECT_EQ(heroView->position(), Vec3(1, 2, 3));
}

TEST_F(FightWiring, SwitchesFollowTheTurnTheHerosStateAndHisFate) {
    // Each $ with a letter stands for a command that leaves that letter in the trace. A switch
    // that ran two branches would leave two letters and fail.
    const std::string onFate = "'CfCmd_MegaBoss_SwitchPlayerShouldDie_MBeh', '_commandsTrue': $t, '_commandsFalse': $f";
    const std::pair<std::string, const char*> cases[] = {
        {"'CfCmd_Switch_GameState_Turn_Commands_MBeh', '_commands': {'MegaBoss': $m, 'Player': $p}", "p"},
        {"'CfCmd_Switch_PlayerState_Commands_MBeh', '_commands': {'Intro': $i}, '_defaultCommand': $d", "i"},
        {"'CfCmd_Switch_PlayerState_Commands_MBeh', '_commands': {'Fall': $f}, '_defaultCommand': $d", "d"},
        {onFate + ", '_megaBoss': {'type': 'MegaBoss_MBeh'}", "f"},
    };
    for (const auto& [wiring, trace] : cases) {
        Run(wiring);
        EXPECT_EQ(Trace(), trace) << wiring;
    }
}

TEST_F(FightWiring, DelayedCommandsActOnlyAfterThePass) {
    const std::pair<const char*, std::function<bool()>> cases[] = {
        {"'CfCmd_Ent_StaticPlayer_ReplacePlayerState_MBeh', '_playerState': 'Stand'",
         [] { return staticPlayer().player_State().Value == PlayerState::Stand; }},
        {"'CfCmd_PlayerReachedEnemyCur_MBeh'",
         [] { return staticPlayer().player_ReachedEnemy().Id_GameEnt == CurEnemy(contexts()).id().Value; }},
        {"'CfCmd_Game_PlayerEnt_Dead_MBeh', '_value': true", [] { return CurHero(contexts()).isDead(); }},
        {"'CfCmd_Service_Cmd_GameWinBegin_MBeh'", [] { return state().isGameWin_Running(); }},
        {"'CfCmd_Service_Cmd_GameWinEnd_MBeh'", [] { return !state().isGameWin_Running(); }},
    };
    // The order of the cases matters: the one that ends the win needs the win begun by the case
    // before it, or its condition would already hold right after Run. The time scale is set back
    // to 1 each time so that no case inherits another's.
    for (const auto& [wiring, hasActed] : cases) {
        contexts().Services.Time->timeScale(1);
        Run(wiring);
        // Run alone must change nothing; the effect may show only after the steps that follow.
        EXPECT_FALSE(hasActed()) << wiring;
        Step(2);
        EXPECT_TRUE(hasActed()) << wiring;
    }
}

TEST_F(FightWiring, AValueThatHoldsAlreadyIsAnnouncedOnlyOnRequest) {
    // The handlers stay in the groups when this test body ends, so each holds a share of the
    // counter instead of a reference to a local.
    const auto announced = std::make_shared<int>(0);
    const auto count = [announced](auto&) { ++*announced; };
    game().GetGroup(GameMatcher::Player_State()).OnEntityAdded.Add(count);
    state().GetGroup(GameStateMatcher::Game_Active()).OnEntityAdded.Add(count);

    const std::string toIntro = "'CfCmd_Ent_StaticPlayer_ReplacePlayerState_MBeh', '_playerState': 'Intro'";
    const std::pair<std::string, int> cases[] = {{toIntro, 0},
                                                 {toIntro + ", '_replaceSame': true", 1},
                                                 {"'CfCmd_GameActive_MBeh', '_value': false", 0},
                                                 {"'CfCmd_GameActive_MBeh', '_value': true", 1}};
    // The cases build on the state at hand: the hero is already in Intro and the game is not
    // active, so only a forced replacement or a real change is counted. The exchange reads the
    // counter and sets it to 0 for the next case.
    for (const auto& [wiring, times] : cases) {
        Run(wiring);
        Step(2);
        EXPECT_EQ(std::exchange(*announced, 0), times) << wiring;
    }
}

TEST_F(FightWiring, AStraightPointerMovesBetweenItsEndsAndHitsBestInTheMiddle) {
    // The ends are at 0 and 8, so x is 8 times the value: 0.25 gives 2. The hit value falls off
    // evenly from the middle, 1 - |2 * value - 1|, so 0.25 gives 0.5 and the far end 0.
    for (const auto [value, x, hitValue] : {std::array{0.25f, 2.f, 0.5f}, {0.5f, 4.f, 1.f}, {1.f, 8.f, 0.f}}) {
        // The doubled braces are how fmt writes a single one; only the empty pair takes the value.
        Run(fmt::format(
                "'CfCmd_PowerBarValue_ToPointerPos_MBeh', '_moving': 'Needle', '_pointA': '.', '_pointB': 'End',"
                "'_powerBarMover': {{'type': 'PowerBar_Mover_MBeh', '_valueNormalized': {}}}",
                value),
            "{'name': 'Needle'}, {'name': 'End', 'position': [8, 0, 0]}");
        EXPECT_FLOAT_EQ(root->FindChild("Needle")->position().x, x);
        EXPECT_FLOAT_EQ(state().inputEntity()->input_PowerBar_Value().ValueNormalized, hitValue);
    }
}

TEST_F(FightWiring, TheTutorialPlaysTheFirstCamerasTimeline) {
    Run(R"('CfCmd_CamEnemy_ActivateRandom_Timeline_MBeh', '_directors': ['Line', 'Other'],
        '_cams': [{'type': 'VirtualCamera'}, {'type': 'VirtualCamera'}])",
        line + ", {'name': 'Other', 'components': [{'type': 'TimelineDirector', 'minDuration': 1}]}");
    EXPECT_TRUE(Part<TimelineDirector>("Line")->isPlaying());
    EXPECT_FALSE(Part<TimelineDirector>("Other")->isPlaying());
}

TEST_F(FightWiring, AnEntityKilledOutrightRunsItsLastActions) {
    GameEntity& victim = game().CreateEntity();
    // Kept apart because the entity is gone after the step, and the last check has to ask for it
    // by number.
    const int id = victim.id().Value;
    victim.AddOnKilledComp(MakeSharedList<Ref<IEntityAction>>({Wire<IEntityAction>("'TraceAction', 'letter': 'k'")}));
    victim.AddIsKilledComp("test");
    Step();
    EXPECT_EQ(Trace(), "k");
    EXPECT_EQ(game().GetEntityWithId(id), nullptr);
}

}  // namespace
