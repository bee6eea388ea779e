/*
 * Runs commands from JSON wiring in the running game and checks their effect on objects, entities,
 * settings and saved data. Run builds the wiring, with optional child objects under root, runs the
 * command and returns it; Wire only builds it, for tests that prepare something first or run it
 * several times. A letter after $ marks a nested command that leaves its letter in Trace, and
 * reading Trace hands over only the letters since the last reading. Rows of a loop share one game,
 * so state that a row leaves behind is still there for the next one.
 */
#include <climits>

#include "WiringTest.h"
#include "base/views/ResView.h"
#include "base/wiring/GameObjProvider.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Timeline.h"
#include "platform/content/Content.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/kits/Haptics.h"
#include "platform/kits/Kit.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "schema/ContextsKey.h"
#include "wiring/commands/AnimationCommands.h"
#include "wiring/commands/ProgressCommands.h"
#include "wiring/commands/SettingsCommands.h"
#include "wiring/events/CommandHosts.h"

using testing::ElementsAre;
using testing::HasSubstr;

using CommandsTest = WiringTest;

TEST_F(CommandsTest, EveryRegisteredTypeLoadsFromContent) {
    TypeRegistry& types = TypeRegistry::current();
    for (const std::string& name : types.Names()) {
        SCOPED_TRACE(name);
        // The sample only tells what kind of type this is, which decides the JSON that can hold
        // it.
        const std::unique_ptr<Object> sample = types.Find(name)->create();
        if (dynamic_cast<Behaviour*>(sample.get())) {
            const auto object =
                Spawn(Json("{'name': 'It', 'active': false, 'components': [{'type': '" + name + "'}]}"));
            EXPECT_EQ(types.Get(*object->behaviours().at(0)).name, name);
        } else if (name.starts_with("EntParam_")) {
            const std::string record = "{'type': '" + name + "'}";
            // A parameter that is an asset can be an entry of its own. One that is not has to be
            // loaded as part of an asset that holds parameters.
            const bool isAsset = dynamic_cast<Asset*>(sample.get());
            Content::Define(
                name, Json(isAsset ? record
                                   : "{'type': 'AchieveService_SSObj', '_achieveEntConfigs': [{'_params': [" + record +
                                         "]}]}"));
            EXPECT_TRUE(Content::FindEntry(name));
        }
    }
}

TEST_F(CommandsTest, EveryFunctionOfTheLibraryGivesValidContent) {
    EXPECT_TRUE(Content::Load<SceneObject>("wiring/Library"));
}

TEST_F(CommandsTest, ConditionsAndSwitchesChooseTheirBranch) {
    const auto compare = [](int a, std::string_view op) {
        return fmt::format(
            "'CfCmd_CompareOp_Int32_Commands_MBeh', '_a': {{'type': 'Int', 'value': {}}}, '_op': '{}',"
            "'_b': {{'type': 'Int', 'value': 2}}, '_commandsTrue': [$t, $u], '_commandsFalse': [$f]",
            a, op);
    };
    // The key 'A' is listed twice on purpose: the later entry wins, so x must not appear in a
    // trace. 'Bare' is a known key without a command, which runs nothing and does not fall back to
    // the default.
    const auto onText = [](std::string_view key) {
        return fmt::format(
            "'CfCmd_Switch_String_Commands_MBeh', '_stringProvider': {{'type': 'String', 'value': {}}},"
            "'_defaultCommand': $d, '_nullCommand': $n, '_commands': [{{'Key': 'A', 'Value': $x}},"
            "{{'Key': 'A', 'Value': $a}}, {{'Key': 'Bare'}}]",
            key);
    };
    const std::string onGroup = "'CfCmd_Switch_EquipGroup_MBeh', '_commands': {'Arm': $a, 'Leg': $l}, '_equipGroup': ";
    // Keys are compared with regard to case, and an empty text counts as unknown rather than as
    // null. A group without an entry runs nothing. A negative delay runs its commands within the
    // call, as no frame passes before the trace is read.
    const std::pair<std::string, std::string> cases[] = {
        {compare(1, "LT"), "tu"},
        {compare(2, "LT"), "f"},
        {compare(2, "GE"), "tu"},
        {onText("'A'"), "a"},
        {onText("'a'"), "d"},
        {onText("''"), "d"},
        {onText("null"), "n"},
        {onText("'Bare'"), ""},
        {onGroup + "'Arm'", "a"},
        {onGroup + "'Head'", ""},
        {onGroup + "'Arm', '_equipGroup_ProviderOverride': {'type': 'Group', 'value': 'Leg'}", "l"},
        {"'CfCmd_Delay_MBeh', '_delaySec': -1, '_commands': [$a, $b]", "ab"},
    };
    for (const auto& [wiring, trace] : cases) {
        Run(wiring);
        EXPECT_EQ(Trace(), trace) << wiring;
    }
    // An operator that is not chosen is an error, and neither branch may have run by then.
    EXPECT_THROW(Run(compare(1, "Undefined")), Error);
    EXPECT_EQ(Trace(), "");
}

TEST_F(CommandsTest, MinotaurOpensAtItsLevelOrWhenUnlocked) {
    config().Minotaur_OpenAtLevelI(2);
    const auto check =
        Wire<CfCmd_Base_MBeh>("'CfCmd_MinotaurAvailable_Commands_MBeh', '_commandsTrue': [$t], '_commandsFalse': [$f]");
    // Level 2 reaches the limit and gives t, and level 1 gives f. The level stays at 1 for the
    // last check, so that t can only come from the unlocking.
    for (const int levelI : {2, 1}) {
        staticPlayer().ReplaceLevel_CurI(levelI);
        check->Run();
    }
    Run("'CfCmd_Unlock_AllCharacters_MBeh'");
    check->Run();
    EXPECT_EQ(Trace(), "tft");
}

TEST_F(CommandsTest, EachDelayRunsOnItsOwnAndOutlivesItsObject) {
    const auto delay = Run("'CfCmd_Delay_MBeh', '_delaySec': 0.5, '_commands': [$a]");
    StepSeconds(0.3f);
    // The second run starts at 0.3 s, while the first is still waiting. They end at 0.5 s and 0.8
    // s, so each of the readings at 0.6 s and 0.9 s finds one letter, although the object is gone.
    delay->Run();
    root->Destroy();
    StepSeconds(0.3f);
    EXPECT_EQ(Trace(), "a");
    StepSeconds(0.3f);
    EXPECT_EQ(Trace(), "a");
}

TEST_F(CommandsTest, OnlyRealTimeWaitsEndDuringAPause) {
    registry().Time->Pause(true, "test");
    // The inner object is left open, so that each use can add its own fields before closing it.
    const std::string play =
        "'CfCmd_TimelineDirector_Play_MBeh', '_timelineDirector': {'type': 'TimelineDirector', 'minDuration': 0.2";
    Run("'CfCmd_Delay_MBeh', '_delaySec': 0.1, '_commands': [$a]");
    Run("'CfCmd_Delay_MBeh', '_delaySec': 0.1, '_isUnscaledTime': true, '_commands': [$b]");
    Run(play + "}, '_onComplete': [$c]");
    Run(play + ", 'realTime': true}, '_onComplete': [$d]");
    StepSeconds(0.5f);
    EXPECT_EQ(Trace(), "bd");
    registry().Time->Pause(false, "test");
    StepSeconds(0.5f);
    // The waits on game time were held, not dropped: they finish after the pause, the 0.1 s delay
    // before the 0.2 s timeline.
    EXPECT_EQ(Trace(), "ac");
}

TEST_F(CommandsTest, TweenEndsWhereItsGoalWasAtTheStart) {
    // The goal is a child of the object that moves, so it moves along. If its position were read
    // again on the way, the object would chase it; read once at the start, it gives an end at x =
    // 4.
    Run("'CfCmd_TweenMove_MBeh', '_moving': '.', '_to': 'Goal', '_sec': 0.2, '_onCompleteCommands': [$a]",
        "{'name': 'Goal', 'position': [4, 0, 0]}");
    StepSeconds(0.1f);
    EXPECT_EQ(Trace(), "");
    StepSeconds(0.2f);
    EXPECT_EQ(root->position(), Vec3(4, 0, 0));
    EXPECT_EQ(Trace(), "a");
}

TEST_F(CommandsTest, OverridesWinOverPlainFields) {
    // A provider without a value gives false, and even that wins over the plain true. The plain
    // list and the list of providers are both served, not one in place of the other.
    Run("'CfCmd_GameObj_Active_MBeh', '_value': true, '_valueOverride': {'type': 'Bool'}, '_gameObjs': ['A'],"
        "'_gameObjProviders': [{'type': 'Object', 'value': 'B'}]",
        "{'name': 'A'}, {'name': 'B'}");
    EXPECT_FALSE(root->FindChild("A")->activeSelf());
    EXPECT_FALSE(root->FindChild("B")->activeSelf());

    const auto actor = [](std::string name) {
        return "{'name': '" + name +
               "', 'components': [{'type': 'Animator', 'states': [{'name': 'Idle'}, {'name': 'Hit'}]}]}";
    };
    // The plain field names C. Searching the children finds A, the first of them, and the provider
    // beats both.
    const std::pair<std::string, std::string> choices[] = {
        {"", "C"},
        {", '_initAnimFromChildren': true", "A"},
        {", '_initAnimFromChildren': true, '_providerOverride': {'type': 'Object', 'value': 'B'}", "B"}};
    for (const auto& [fields, chosen] : choices) {
        Run("'CfCmd_Anim_Play_MBeh', '_anim': 'C', '_animParent': '.', '_stateName': 'Hit', '_transitionDuration': "
            "0.05" +
                fields,
            actor("A") + "," + actor("B") + "," + actor("C"));
        // The blend of 0.05 s has to be over before the current state is asked for.
        StepSeconds(0.1f);
        for (const char* name : {"A", "B", "C"})
            EXPECT_EQ(Part<Animator>(name)->CurrentState().IsName("Hit"), name == chosen);
    }
}

TEST_F(CommandsTest, PlayingParticlesAreRestartedOnlyByForce) {
    const std::pair<std::string, int> cases[] = {{"", 5}, {", '_isForce': true", 0}, {", '_isPlay': false", 0}};
    for (const auto& [fields, count] : cases) {
        const auto play = Wire<CfCmd_Base_MBeh>(
            "'CfCmd_Particle_Play_MBeh', '_particles': ['P'], '_stopBehaviour': 'StopEmittingAndClear'" + fields,
            "{'name': 'P', 'components': [{'type': 'ParticleSystem', 'bursts': [{'count': 5}]}]}");
        // The burst needs frames to come out. Only then does the command meet a system that is
        // already playing with five particles.
        Step(2);
        play->Run();
        // Five means that the command left the system alone. Zero means that it was stopped and
        // cleared; after a forced restart no frame has passed yet in which a new burst could come
        // out.
        EXPECT_EQ(Part<ParticleSystem>("P")->particleCount(), count) << fields;
    }
}

TEST_F(CommandsTest, EmissionTakesEitherKindOfNumberAndRefusesTheRest) {
    // A refused value leaves the 5 that was there before. A provider of text ends in the same
    // error as a negative number, hence two equal messages for the last two rows.
    const std::pair<std::string, int> cases[] = {
        {"'Int', 'value': 7", 7}, {"'Float', 'value': 3", 3}, {"'Int', 'value': -1", 5}, {"'String'", 5}};
    for (const auto& [provider, count] : cases) {
        Run("'CfCmd_Particle_Emission_SetBurst_MBeh', '_particle': 'P', '_providerValue': {'type': " + provider + "}",
            "{'name': 'P', 'components': [{'type': 'ParticleSystem', 'bursts': [{'count': 5}]}]}");
        EXPECT_EQ(Part<ParticleSystem>("P")->bursts[0].count, count) << provider;
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("value < 0f"), HasSubstr("value < 0f")));
}

TEST_F(CommandsTest, LabelsShowWhatIsProvided) {
    staticPlayer().ReplaceCoins(30);
    state().ReplaceCoins_CollectedInThisLevel(12);
    const std::string number =
        "'CfCmd_Text_SetInt32_MBeh', '_intProvider': {'type': 'Int', 'value': 4}, '_offset': 1, '_format': 'Level {0}'";
    // The offset is added to the number, 4 + 1 = 5, but the sum stops at the largest int instead
    // of wrapping round. A format provider that does not give text is ignored in favour of the
    // plain format, whereas a text provider without a value does win, with an empty label. Coins
    // are the player's 30 plus the 12 collected in this level.
    const std::pair<std::string, std::string> cases[] = {
        {number, "Level 5"},
        {number + ", '_formatProvider': {'type': 'String', 'value': 'x{0}'}", "x5"},
        {number + ", '_formatProvider': {'type': 'Int'}", "Level 5"},
        {"'CfCmd_Text_SetInt32_MBeh', '_intProvider': {'type': 'Int', 'value': 2147483647}, '_offset': 1, '_format': "
         "'{0}'",
         "2147483647"},
        {"'CfCmd_Text_SetCoins_MBeh'", "42"},
        {"'CfCmd_Text_SetString_MBeh', '_value': 'plain'", "plain"},
        {"'CfCmd_Text_SetString_MBeh', '_value': 'plain', '_providerStringOverride': {'type': 'String'}", ""},
    };
    for (const auto& [wiring, text] : cases) {
        Run(wiring + ", '_text': 'Label'", "{'name': 'Label', 'components': [{'type': 'Text', 'text': 'old'}]}");
        EXPECT_EQ(Part<ui::Text>("Label")->text, text) << wiring;
    }
}

TEST_F(CommandsTest, CanvasToggleHidesFirst) {
    const auto toggle = Wire<CfCmd_Base_MBeh>("'CfCmd_CanvasGroup_Alpha_Toggle_MBeh', '_canvas': {'type': 'Canvas'}");
    // A new group is visible, so the first run hides it and the second shows it again.
    for (const float alpha : {0, 1, 0}) {
        toggle->Run();
        EXPECT_EQ(root->Get<ui::CanvasGroup>()->alpha, alpha);
    }
}

TEST_F(CommandsTest, ANewLookLendsItsPartsAndItsAnimationEvents) {
    Content::Define(
        "resources/Look",
        Json("{'name': 'Look', 'components': [{'type': 'GameObjProvider', '_goDict': {'Anim': 'Body'}}],"
             "'children': [{'name': 'Body', 'components': [{'type': 'OnAnimEvent_String_Commands_MBeh'}]}]}"));
    Run("'CfCmd_ReloadPlayerViewRes_MBeh', '_resPath': 'Look', '_resView': {'type': 'ResView_MBeh', '_parent': '.'},"
        "'_gameObjProviderTo': {'type': 'GameObjProvider', '_goDict': {'Anim': '.'}},"
        "'_onAnimEventsDelegate': {'type': 'OnAnimEvent_String_Commands_MBeh', '_commands': [$a]}");
    // The root's provider first named the root itself as 'Anim'; after the reload it has to name
    // the part of the new look.
    const Ref<SceneObject> body = root->Get<GameObjProvider>()->Get("Anim");
    EXPECT_EQ(body->name, "Body");
    body->Get<OnAnimEvent_String_Commands_MBeh>()->OnAnimEvent("Step");
    EXPECT_EQ(Trace(), "a");
}

TEST_F(CommandsTest, EquipmentViewsAreEmptiedWhereThereIsNoRecordOrPart) {
    Content::Define("resources/Glove", R"({"name": "Glove"})");
    registry().Equip->GetEquipInfo(Equip_Group::Arm, 1)->ResIds_({"Glove"});
    const auto show = Wire<CfCmd_Base_MBeh>(
        "'CfCmd_View_FromEquipInfoResId_MBeh', '_resViews': [{'type': 'ResView_MBeh', '_parent': '.'}],"
        "'_equipEntProvider': {'type': 'ProviderGameEnt_StaticPlayer_EquipEnt_MBeh', '_equipGroup': 'Arm'}");
    GameEntity& arm = registry().GameEnt->AddOrReplaceEquipEnt(contexts(), staticPlayer(), Equip_Group::Arm, 0);
    // Look 1 is the one given a part above; 99 and 0 have none to show. Returning to 1 in between
    // puts a view back, so that both of them are seen to remove something.
    for (const int look : {1, 99, 1, 0}) {
        arm.ReplaceEquip_VisualLevelI(look);
        show->Run();
        EXPECT_EQ(static_cast<bool>(root->Get<ResView_MBeh>()->Inst()), look == 1) << look;
    }
}

TEST_F(CommandsTest, LooksCycleOrStopAtTheEnds) {
    const struct {
        const char* from;
        bool isNext, rotates;
        const char* to;
    } cases[] = {
        {ResIds::Res_Player_Arvend, true, false, ResIds::Res_Player_Girl},
        {ResIds::Res_Player_Minotaur, true, true, ResIds::Res_Player_Arvend},
        {ResIds::Res_Player_Minotaur, true, false, ResIds::Res_Player_Minotaur},
        {ResIds::Res_Player_Arvend, false, true, ResIds::Res_Player_Minotaur},
        {ResIds::Res_Player_Arvend, false, false, ResIds::Res_Player_Arvend},
        {"Unknown", true, false, ResIds::Res_Player_Arvend},
    };
    for (const auto& c : cases) {
        staticPlayer().ReplacePlayer_ViewRes(c.from);
        Run(fmt::format("'CfCmd_PlayerViewRes_Cycle_MBeh', '_isNext': {}, '_allowRotate': {}", c.isNext, c.rotates));
        EXPECT_EQ(staticPlayer().player_ViewRes().Value, c.to) << c.from;
    }
}

TEST_F(CommandsTest, SwitchesAnnounceOnlyChangesAndGateThePulse) {
    struct Pulses : kits::Haptics {
        int count = 0;
        void Pulse(HapticType) override { ++count; }
    };
    const Pulses& pulses = kits::Install<kits::Haptics, Pulses>();
    contexts().settings.ReplaceVibrateOn(true);
    // The handler stays with the group after this test's body has ended, so it shares ownership of
    // the counter instead of referring to a local variable.
    const auto changes = std::make_shared<int>(0);
    contexts().settings.GetGroup(SettingsMatcher::VibrateOn()).OnEntityAdded.Add([changes](SettingsEntity&) {
        ++*changes;
    });

    const struct {
        const char* asked;
        int changes, pulses;
    } steps[] = {{"On", 0, 1}, {"Toggle", 1, 1}, {"Off", 1, 1}, {"Toggle", 2, 2}, {"Off", 3, 2}, {"On", 4, 3}};
    // The counts add up over the steps. Asking for the state that already holds announces nothing,
    // as the first 'On' and the first 'Off' show, and the pulse count stands still while the
    // setting is off.
    for (const auto& step : steps) {
        Run(fmt::format("'CfCmd_Settings_VibrateOn_MBeh', '_value': '{}'", step.asked));
        Run("'CfCmd_Haptic_MBeh'");
        EXPECT_EQ(*changes, step.changes) << step.asked;
        EXPECT_EQ(pulses.count, step.pulses) << step.asked;
    }
}

TEST_F(CommandsTest, CoinsStayWithinTheirRange) {
    // The last row would overflow an int if it were simply added. It ends at INT_MAX, just as a
    // debt of 20 ends at 0.
    for (const auto [before, diff, after] : {std::array{30, -50, 0}, {30, 5, 35}, {INT_MAX - 1, 1000, INT_MAX}}) {
        staticPlayer().ReplaceCoins(before);
        Run(fmt::format("'CfCmd_Coins_Diff_MBeh', '_diffCoins': {}", diff));
        EXPECT_EQ(staticPlayer().coins().Value, after);
    }
}

TEST_F(CommandsTest, OnlyAnotherLevelsNumberJumps) {
    staticPlayer().ReplaceLevel_CurI(2);
    const auto jump = [&](std::string text) {
        Run("'CfCmd_GoToLevel_MBeh', '_inputField': 'Field'",
            "{'name': 'Field', 'active': false, 'components': [{'type': 'InputField', 'text': '" + text + "'}]}");
    };
    const size_t commands = contexts().cmd.count();
    // Players count levels from 1 and the code from 0, so "3" is the present level with index 2
    // and does not jump. The others are not whole numbers from 1 upwards that fit an int. A
    // refused text must not leave a command entity behind either.
    for (const char* text : {"3", "abc", "0", "-4", "", "1.5", "99999999999"}) {
        jump(text);
        EXPECT_EQ(staticPlayer().level_CurI().Value, 2) << text;
        EXPECT_EQ(contexts().cmd.count(), commands) << text;
    }
    // Number 1 is index 0.
    jump("1");
    EXPECT_EQ(staticPlayer().level_CurI().Value, 0);
}

TEST_F(CommandsTest, AllHelmetsAreUnlockedInOrder) {
    Run("'CfCmd_Unlock_AllHelmets_MBeh'");
    EXPECT_THAT(*state().unlockedHelmets().Indexes, ElementsAre(0, 1, 2, 3));
}

TEST_F(CommandsTest, ACommandOfTheGameChangesOnlyTheGameThatItIsHanded) {
    // This second set of contexts stands beside the running game. The commands are built without
    // any object and given it directly, so a command that reached for the running game instead
    // would be caught by the last two checks.
    Contexts own{ContextsKey{}};
    own.settings.ReplaceVibrateOn(true);
    contexts().settings.ReplaceVibrateOn(true);
    contexts().tut.isTutorFinishedComp(false);

    CfCmd_TutFinished finish;
    finish._value = true;
    finish.Run(own);
    // As built by default, this command turns a setting that is on to off.
    CfCmd_Settings_VibrateOn{}.Run(own);

    EXPECT_TRUE(own.tut.isTutorFinishedComp());
    EXPECT_FALSE(own.settings.vibrateOn().Value);
    EXPECT_FALSE(contexts().tut.isTutorFinishedComp());
    EXPECT_TRUE(contexts().settings.vibrateOn().Value);
}

TEST_F(CommandsTest, AResetIsNotUndoneByTheQuitThatFollows) {
    staticPlayer().ReplaceCoins(777);
    Prefs::SetInt("Other", 1);
    Run("'CfCmd_ResetSaveDataAndQuit_MBeh'");
    // The quit takes effect in a frame, not within the command.
    Step();
    EXPECT_TRUE(engine->hasQuit());
    // Quitting normally saves the player, which would write the 777 coins back over the deleted
    // data. The preference set above has nothing to do with the player and must be gone all the
    // same.
    Reboot();
    EXPECT_NE(staticPlayer().coins().Value, 777);
    EXPECT_FALSE(Prefs::FindInt("Other"));
}

TEST_F(CommandsTest, StoppingATimelineCallsOffItsCompletion) {
    const auto play = Run("'CfCmd_TimelineDirector_Play_MBeh', '_onComplete': [$a], '_timelineDirector': 'Line'",
                          "{'name': 'Line', 'components': [{'type': 'TimelineDirector', 'minDuration': 0.2}]}");
    Step();
    // The very command that started the timeline is turned into one that stops it, so that it
    // finds its own pending completion. Waiting 0.3 s, beyond the end at 0.2 s, shows that the
    // completion is not merely late.
    play.As<CfCmd_TimelineDirector_Play_MBeh>()->Cmd()._isPlay = false;
    play->Run();
    EXPECT_FALSE(Part<TimelineDirector>("Line")->isPlaying());
    StepSeconds(0.3f);
    EXPECT_EQ(Trace(), "");
}

TEST_F(CommandsTest, ObjectsTakeTheChosenValuesFromTheChosenSource) {
    // Each wiring starts in the middle of a type name, whose beginning is added below. 'It' starts
    // at x = 0 with scale 1, so these numbers mean that nothing was taken over. In the fifth row
    // the plain fields would move B to A; both overrides together move 'It' to B, at x = 5. In the
    // last row the key has to pick B, though A is listed first.
    const struct {
        std::string wiring;
        float x, scale;
    } cases[] = {
        {"SetValues_FromTransform_MBeh', '_change': 'It', '_toPos': 'A'", 1, 2},
        {"SetValues_FromTransform_MBeh', '_change': 'It', '_toPos': 'A', '_setPosLocal': false", 0, 2},
        {"SetValues_FromTransform_MBeh', '_change': 'It', '_toPos': 'A', '_setScaleLocal': false", 1, 1},
        {"SetPosFromTransform_MBeh', '_moving': 'It', '_toPos': 'A'", 1, 1},
        {R"(SetPosFromTransform_MBeh', '_moving': 'B', '_movingOverride_GameObjProvider': {'type': 'Object', 'value': 'It'},
            '_toPos': 'A', '_toOverride_GameObjProvider': {'type': 'Object', 'value': 'B'})",
         5, 1},
        {R"(SetPosFromGameObjProvider_MBeh', '_target': 'It', '_gameObjKey': 'Pivot',
            '_provider': {'type': 'GameObjProvider', '_goDict': {'Anim': 'A', 'Pivot': 'B'}})",
         5, 1},
    };
    for (const auto& c : cases) {
        Run("'CfCmd_Transform_" + c.wiring,
            "{'name': 'It'}, {'name': 'A', 'position': [1, 0, 0], 'scale': 2}, {'name': 'B', 'position': [5, 0, 0]}");
        EXPECT_EQ(root->FindChild("It")->position().x, c.x) << c.wiring;
        EXPECT_EQ(root->FindChild("It")->localScale().x, c.scale) << c.wiring;
    }
}

TEST_F(CommandsTest, ACoinBurstComesAFrameLaterEvenInAPauseAndWhereItsMarkerIsThen) {
    const Group<GameEntity>& bursts = game().GetGroup(GameMatcher::Of<CoinsComponent, ViewComponent>());
    registry().Time->Pause(true, "test");
    Run("'CfCmd_Service_Helper_SpawnCoins002_MBeh', '_pos': '.'");
    EXPECT_TRUE(bursts.empty());
    // The marker moves after the command has run and before the next frame. The burst has to
    // appear at the new place, so the position must not be read when the command is called.
    root->SetPosition({1, 2, 3});
    Step(2);
    ASSERT_EQ(bursts.count(), 1);
    EXPECT_EQ(bursts.begin()->coins().Value, 3);
    EXPECT_EQ(bursts.begin()->tr().Value->PosWorld(), Vec3(1, 2, 3));
}

TEST_F(CommandsTest, ADelayedShakeStillComesFromItsDestroyedMarker) {
    struct Shakes : Object, ICamShakeService {
        Vec3 at;
        void ShakeAt(Vec3 pos, Vec3, const std::string&) override { at = pos; }
    };
    Shakes& shakes = *registry().Own<Shakes>();
    // The service is replaced by one that only records the place. The registry owns it, so it
    // outlives this test's body.
    registry().CamShake = shakes;
    Run("'CfCmd_Delay_MBeh', '_delaySec': 0.1, '_commands': [{'type': 'CfCmd_Service_Cam_ShakeAt_MBeh', "
        "'_posOverride': '.'}]");
    // The marker moves after the delay has begun and is destroyed before it ends, so the expected
    // place is its last one, not the one at the start.
    root->SetPosition({1, 2, 3});
    root->Destroy();
    StepSeconds(0.2f);
    EXPECT_EQ(shakes.at, Vec3(1, 2, 3));
}

TEST_F(CommandsTest, AButtonsLoopStartsAndStopsWithItsFlag) {
    for (const bool isOn : {true, false}) {
        // The button starts in the opposite state, so each round has to change something. The flag
        // and the playing loop are checked apart, as one could change without the other.
        Run(
            fmt::format("'CfCmd_UiButton_NormalLoopAnim_Enabled_MBeh', '_value': {}, '_uiBtn': "
                        "{{'type': 'Button', 'normalLoop': {{'enabled': {}}}}}",
                        isOn, !isOn));
        EXPECT_EQ(root->Get<ui::Button>()->normalLoop.enabled, isOn);
        EXPECT_EQ(root->Get<ui::Button>()->isLoopPlaying(), isOn);
    }
}

TEST_F(CommandsTest, OnlyTheOutlineThatIsSetTakesItsShareOfTheRectangle) {
    // The width gives 8 * 0.5 = 4. No factor is wired for the height, which comes out whole and
    // negated, as -6.
    Run(R"('CfCmd_Outline_SizeFromRect_MBeh', '_multX': 0.5, '_smoothOutline': {'type': 'SmoothOutline'},
        '_rect': {'type': 'RectTransform', 'sizeDelta': [8, 6]})");
    EXPECT_EQ(root->Get<ui::SmoothOutline>()->effectDistance, Vec2(4, -6));
}

TEST_F(CommandsTest, AMissingCameraIsAnErrorAndAMissingAdvertisementServiceOnlyANote) {
    Run("'CfCmd_Cam_SetPriority_MBeh', '_value': 7, '_cam': {'type': 'VirtualCamera'}");
    EXPECT_EQ(root->Get<VirtualCamera>()->priority, 7);
    Run("'CfCmd_Cam_SetPriority_MBeh'");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cam == null")));

    // The service is taken out only for this call and put back at the end. The note is read from
    // the log and not through TakeErrors: if it were counted as an error, the test would fail when
    // the engine stops.
    const Ref<IAdService> ads = std::exchange(registry().Ad, nullptr);
    Run("'CfCmd_Ad_Banner_Show_MBeh'");
    EXPECT_THAT(Log::TakeLines(), ElementsAre(HasSubstr("Ad == null")));
    registry().Ad = ads;
}
