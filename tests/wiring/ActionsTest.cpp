/*
 * Builds entity actions from JSON wiring, lets them act on entities of the running game and checks
 * what changed. Act builds the wiring, with optional child objects under root, and acts at once;
 * Wire only builds, for tests that act later or repeatedly. A letter after % marks a nested action
 * that leaves its letter in Trace and its entity's id in TracedIds. Reading Trace hands over the
 * letters since the last reading, so a loop can check each round by itself.
 */
#include <set>

#include "base/gameplay/EnemyViews.h"
#include "platform/animation/Timeline.h"
#include "platform/content/Content.h"
#include "platform/graphics/Renderer.h"
#include "platform/scene/Physics.h"
#include "wiring/WiringTest.h"
#include "wiring/actions/Parameters.h"

using testing::ElementsAre;

using ActionsTest = WiringTest;

TEST_F(ActionsTest, EachWaitEndsOnItsOwnEntityOrNotAtAll) {
    const char* waits[] = {
        "'EntAction_Delay_MBeh', '_delaySec': 0.3, '_entActions': [%a]",
        "'EntAction_Director_Play_MBeh', '_anim': 'Body', '_entActionsAfter': [%a]",
        "'EntAction_Anim_Play_MBeh', '_anim': 'Body', '_animStateName': 'Die', '_entActionsAfter': [%a]",
    };
    for (const char* wiring : waits) {
        SCOPED_TRACE(wiring);
        GameEntity& first = game().CreateEntity();
        const auto action = Act(
            first, wiring,
            "{'name': 'Body', 'components': [{'type': 'TimelineDirector', 'minDuration': 0.3},"
            "{'type': 'Animator', 'states': [{'name': 'Die', 'clip': {'type': 'AnimationClip', 'minLength': 0.3}}]}]}");
        // The first wait would end at 0.3 s, but its entity is already destroyed. The second
        // starts at 0.2 s and ends at 0.5 s. So the trace is still empty at 0.4 s, past the end of
        // the first, and holds a single letter at 0.6 s, with the id of the second entity.
        first.isDestroy(true);
        StepSeconds(0.2f);

        // The view goes to its pool and serves another entity, while the first wait is still running.
        root->SetActive(false);
        root->SetActive(true);
        GameEntity& second = game().CreateEntity();
        action->Act(contexts(), second);
        StepSeconds(0.2f);
        EXPECT_EQ(Trace(), "");
        StepSeconds(0.2f);
        ASSERT_EQ(Trace(), "a");
        EXPECT_EQ(TracedIds().back(), second.id().Value);
    }
}

TEST_F(ActionsTest, StoppingATimelineCompletesAtOnceOnTheEntityItWasStartedFor) {
    GameEntity& starter = game().CreateEntity();
    Act(starter, "'EntAction_Director_Play_MBeh', '_anim': 'Line', '_entActionsAfter': [%a]",
        "{'name': 'Line', 'components': [{'type': 'TimelineDirector', 'minDuration': 0.3}]},"
        "{'name': 'Stop', 'components': [{'type': 'EntAction_Director_Play_MBeh', '_anim': 'Line', '_isPlay': false, "
        "'_entActionsAfter': [%s]}]}");
    // The nested %s is an action on the same object too. It is skipped as inline, because acting
    // on it directly would trace its letter without any timeline being stopped.
    for (const auto& stop : root->FindChild("Stop")->FindAll<EntAction_Base_MBeh>()) {
        if (!stop->label.isInline) stop->Act(contexts(), game().CreateEntity());
    }
    EXPECT_EQ(Trace(), "s");
    // The stop was handed a new entity, yet the one id traced is the starter's. Waiting beyond the
    // 0.3 s of the timeline shows that its own completion does not follow as a second entry.
    StepSeconds(0.5f);
    EXPECT_THAT(TracedIds(), ElementsAre(starter.id().Value));
}

TEST_F(ActionsTest, AFannedOutValueMeetsEveryRow) {
    GameEntity& ent = game().CreateEntity();
    // EQ has a tolerance: 0.5005 counts as equal to 0.5 and is also greater, so both rows answer
    // with their true branch. 0.502 is outside the tolerance and gives n and g. For 0.1 the second
    // row has no false branch, which leaves n alone.
    for (const auto& [charge, trace] : {std::pair{0.5005f, "eg"}, {0.502f, "ng"}, {0.1f, "n"}}) {
        ent.ReplaceCharge_Progress01(charge);
        Act(ent,
            "'EntActionSingle_Charge_EntActions_MBeh', '_entActionsSingle': [{'type': "
            "'EntActionSingle_CompareOpEntActions_MBeh',"
            "'_compareOpEntActions': [{'CompareOp': 'EQ', 'ValueB': 0.5, 'EntActionsTrue': [%e], 'EntActionsFalse': "
            "[%n]},"
            "{'CompareOp': 'GT', 'ValueB': 0.5, 'EntActionsTrue': [%g]}]}]");
        EXPECT_EQ(Trace(), trace) << charge;
    }
}

TEST_F(ActionsTest, MaterialsChangeInTheChosenSlotsAndNeverInTheSharedAsset) {
    Content::Define("red", Json("{'type': 'Material', 'color': '#ff0000'}"));
    Content::Define("white", Json("{'type': 'Material'}"));
    GameEntity& ent = game().CreateEntity();
    ent.AddMaterial(Content::Load<Material>("red"));
    const auto paint = [&](std::string receiver) {
        Act(ent, "'EntActionMaterial_EntActions_MBeh', '_entActionsMaterial': [{'type': " + receiver + "}]",
            "{'name': 'Body', 'components': [{'type': 'MeshRenderer', 'materials': ['@white', '@white']}]}");
        std::string slots;
        // Red has no green in it and white has, so one channel tells the two apart.
        for (const Ref<Material>& material : Part<Renderer>("Body")->materials)
            slots += material->color.g == 0 ? 'r' : 'w';
        return slots;
    };
    EXPECT_EQ(paint("'EntActionMaterial_Renderer_SetProperty_MBeh', '_renderers': ['Body']"), "rr");
    // Each call builds the object anew from the shared white asset. Had the call before painted
    // the asset itself, the first slot would be red here.
    EXPECT_EQ(paint("'EntActionMaterial_Renderer_SetProperty_MBeh', '_renderers': ['Body'], '_index': 1"), "wr");
    EXPECT_EQ(paint("'EntActionMaterial_SwitchMaterial_MBeh', '_getInChildren': true, '_getInChildrenGameObj': '.', "
                    "'_index': 0"),
              "rw");
    // With two slots, index 2 is one past the end.
    EXPECT_THROW(paint("'EntActionMaterial_SwitchMaterial_MBeh', '_renderer': 'Body', '_index': 2"), OutOfRangeError);
}

TEST_F(ActionsTest, ThrowsAreNormalizedAndSpinsAreNot) {
    GameEntity& ent = game().CreateEntity();
    ent.AddStat_ImpulseTaker_Multiplier(3);
    // Min equals Max, which takes the chance out of the result. The throw has the direction (0, 4,
    // 0), normalized to (0, 1, 0), times speed 2 and multiplier 3, which is 6. The spin keeps the
    // length 4, times speed 2, which is 8; the multiplier does not touch it.
    const std::string fields =
        "'_rigidB': {'type': 'RigidBody'}, '_speed': {'Min': 2, 'Max': 2}, '_y': {'Min': 4, 'Max': 4}";
    Act(ent, "'EntAction_RigidB_SetRandomV_MBeh', '_useTooImpulseTakerMult': true, " + fields);
    EXPECT_EQ(root->Get<RigidBody>()->velocity, Vec3(0, 6, 0));
    Act(ent, "'EntAction_RigidB_SetRandomTorque_MBeh', " + fields);
    EXPECT_EQ(root->Get<RigidBody>()->angularVelocity, Vec3(0, 8, 0));
}

TEST_F(ActionsTest, TheRoundBecomesActiveOnlyLater) {
    state().ReplaceRound_Active(false);
    Act(game().CreateEntity(), "'EntAction_SetRoundActive_MBeh', '_value': true");
    // The old value has to hold right after the action; the new one is there after two more
    // frames.
    EXPECT_FALSE(state().round_Active().Value);
    Step(2);
    EXPECT_TRUE(state().round_Active().Value);
}

TEST_F(ActionsTest, ParametersWriteToTheEntitiesTheyAreFor) {
    const auto load = [](const std::string& type, const std::string& fields) {
        Content::Define(type, Json("{'type': '" + type + "', " + fields + "}"));
        return Content::Load<EntParam_Base_SObj>(type);
    };
    AchieveEntity& mission = contexts().achieve.CreateEntity();
    GameEntity& spawner = game().CreateEntity();

    const auto coins = load("EntParam_Coins_SObj", "'_value': 25");
    // The mission is given the coins twice and still has 25 rather than 50: the parameter sets the
    // value and does not add to it.
    for (IEntity* ent : std::initializer_list<IEntity*>{&mission, &mission, &spawner}) coins->Act(contexts(), *ent);
    EXPECT_EQ(mission.coins().Value, 25);
    EXPECT_EQ(spawner.coins().Value, 25);

    const auto goal =
        load("EntParam_Achieve_OnEquipLevelI_SObj", "'_equipGroup': 'Arm', '_compareOp': 'GE', '_valueB': 3");
    goal->Act(contexts(), mission);
    EXPECT_EQ(mission.achieve_OnEquipLevelI().EquipGroup, Equip_Group::Arm);
    EXPECT_EQ(goal.As<EntParam_Achieve_OnEquipLevelI_SObj>()->Wrap().InfoStr(), "Arm: x >= 3");
    // This goal can only be written to an entity of the achieve context, so a game entity is
    // refused with an error.
    EXPECT_THROW(goal->Act(contexts(), spawner), Error);

    TrigEntity& timer = contexts().trig.CreateEntity();
    // The count starts from ones and the timer from 1 and 0.5, so that all four numbers checked
    // below are seen to change. The timer is a separate entity, which the parameter reaches
    // through the id kept on the spawner.
    timer.AddTrigger_Timer(1, 0.5f);
    spawner.AddSpawner_Count(1, 1);
    spawner.AddSpawner_TrigEntId(timer.id().Value);
    load("EntParam_Spawner_Values", "'_count': 4, '_timer': 2")->Act(contexts(), spawner);
    EXPECT_EQ(spawner.spawner_Count().ValueTotal, 4);
    EXPECT_EQ(spawner.spawner_Count().Value, 0);
    EXPECT_EQ(timer.trigger_Timer().Value_Total, 2);
    EXPECT_EQ(timer.trigger_Timer().Value_Passed, 0);
}

TEST_F(ActionsTest, ARandomPositionFillsItsBoxWhichMayCountFromTheActionsObject) {
    GameEntity& ent = CreateWithView(EntIds::Empty);
    for (const bool isLocal : {false, true}) {
        const auto scatter =
            Wire<EntAction_Base_MBeh>(fmt::format("'EntAction_SetRandomPos_InBounds_MBeh', '_isLocal': {}, '_bounds': "
                                                  "{{'center': [10, 5, 0], 'extents': [2, 0, 0]}}",
                                                  isLocal));
        // The object is moved after the wiring is built, so the local case passes only if its
        // position is read when the action runs: 100 + 5 = 105. Its x stays 0, which gives both
        // cases the same columns.
        root->SetPosition({0, 100, 0});
        std::set<int> columns;
        for (int i = 0; i < 100; ++i) {
            scatter->Act(contexts(), ent);
            columns.insert(Math::FloorToInt(ent.tr().Value->PosWorld().x));
        }
        // Center 10 with extent 2 spans 8 to 12, hence four whole columns. With a hundred draws,
        // the chance that one of them stays empty is negligible.
        EXPECT_THAT(columns, ElementsAre(8, 9, 10, 11));
        EXPECT_EQ(ent.tr().Value->PosWorld().y, isLocal ? 105 : 5);
    }
}

TEST_F(ActionsTest, TheLevelTimerIsPausedOnlyIfThereIsExactlyOne) {
    const auto pause = Wire<EntAction_Base_MBeh>("'EntAction_LevelTimer_SetCheckPaused_MBeh', '_value': true");
    // Both no level timer and, further below, a second one are errors; the action does not pick
    // one of several.
    EXPECT_THROW(pause->Act(contexts(), staticPlayer()), Error);

    TrigEntity& trigger = contexts().trig.CreateEntity();
    GameEntity& timer = game().CreateEntity();
    timer.isLevelTimer(true);
    timer.AddTrigger_Timer_EntId(trigger.id().Value);
    pause->Act(contexts(), staticPlayer());
    EXPECT_TRUE(trigger.isTrigger_Check_Paused());

    game().CreateEntity().isLevelTimer(true);
    EXPECT_THROW(pause->Act(contexts(), staticPlayer()), Error);
}

TEST_F(ActionsTest, EachActiveColliderGetsOneRelayThatNamesTheLatestEntity) {
    const auto prepare = Act(game().CreateEntity(), "'EntAction_PrepareRoomObjView_MBeh', '_viewRoots': ['.']",
                             "{'name': 'On', 'components': [{'type': 'Collider'}]},"
                             "{'name': 'Off', 'active': false, 'components': [{'type': 'Collider'}]}");
    GameEntity& latest = game().CreateEntity();
    prepare->Act(contexts(), latest);
    // Inactive objects are searched as well, so the count of one proves two things: the collider
    // that is off got no relay, and acting a second time reused the first relay instead of adding
    // another.
    EXPECT_EQ(root->FindAllInChildren<EntCollision_MBeh>(/*includeInactive=*/true).size(), 1u);
    EXPECT_EQ(Part<EntCollision_MBeh>("On")->EntId(), latest.id().Value);
}

TEST_F(ActionsTest, AChargeFreezesATimelineAtSecondsOrAtAShare) {
    GameEntity& ent = game().CreateEntity();
    ent.AddCharge_Progress01(0.5f);
    // The same charge of 0.5 means 0.5 s as it stands, and 0.5 * 4 = 2 s as a share of the
    // duration.
    for (const auto& [isNormalized, time] : {std::pair{false, 0.5}, {true, 2.0}}) {
        Act(ent,
            fmt::format("'EntActionSingle_Charge_EntActions_MBeh', '_entActionsSingle': [{{'_director': 'Line', "
                        "'type': 'EntActionSingle_TimelineDirectorEvaluate_MBeh', '_isNormalized': {}}}]",
                        isNormalized),
            "{'name': 'Line', 'components': [{'type': 'TimelineDirector', 'minDuration': 4, 'playOnEnable': true}]}");
        // The timeline plays from the start, so a frame would carry its time past the expected
        // value if it were not held.
        Step();
        EXPECT_EQ(Part<TimelineDirector>("Line")->time(), time);
    }
}
