/*
 * Places wired hosts in a running game, changes components of entities and checks by trace letters
 * what ran and in which order. Subscription hosts listen while they are enabled, reactions from
 * the link of their view to its unlink. Changes are announced during Step, so a test makes a
 * change, calls Step and then reads Trace, which also empties the trace. The entity under test
 * sits both in subject and in a per-run slot, from which the wired Subject provider reads it.
 */
#include "base/views/ViewPool.h"
#include "base/wiring/Subscriptions.h"
#include "platform/graphics/Material.h"
#include "platform/ui/Text.h"
#include "schema/ContextsKey.h"
#include "wiring/WiringTest.h"
#include "wiring/events/CommandHosts.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Provides whichever entity the test is about.
struct Subject : ProviderGameEnt_Base_MBeh {
    // The slot is read at each call, so a provider that is already wired names the new entity as
    // soon as NewSubject has run.
    GameEntity* Get() override { return PerRun<GameEntity*>(); }
};

std::string TextOf(Ref<SceneObject> parent, std::string_view child) {
    return parent->FindChild(child)->Get<ui::Text>()->text;
}

struct EventsTest : WiringTest {
    EventsTest() {
        // The name must be known before any wiring that mentions it is placed.
        TypeRegistry::current().Add<Subject>("Subject");
        NewSubject();
    }

    // Moves both the member and the per-run slot to a fresh entity. The former subject stays in
    // the game, so a test that still needs it must take a reference first. Lambdas that use
    // subject follow to the new one.
    GameEntity& NewSubject() {
        PerRun<GameEntity*>() = subject = &game().CreateEntity();
        subject->isDead_DontDestroy(true);
        return *subject;
    }

    // Unlike Wire, this leaves root alone and takes a whole list of components, each in its own
    // braces. Awake and enable have run by the time it returns, so what a host does on subscribing
    // is already in the trace.
    Ref<SceneObject> Place(std::string_view components, std::string_view children = "") {
        return Spawn(
            Json(fmt::format(R"({{"name": "Wired", "components": [{}], "children": [{}]}})", components, children)));
    }

    // A subscription, "Sub_Ent_" left out, in a host of that kind.
    Ref<SceneObject> Subscribe(std::string_view host, std::string_view type, std::string_view fields) {
        // Host "GameSelf" with type "Size_Commands" gives an OnEnableDisable_GameSelf_Sub_MBeh
        // that holds one Sub_Ent_GameSelf_Size_Commands_MBeh. Only the GameSelf host gets a
        // provider, as the other kinds do not listen to one chosen entity. Place turns the text
        // into JSON, so $x still works inside fields.
        return Place(fmt::format(
            R"({{"type": "OnEnableDisable_{}_Sub_MBeh", {} "_subs": [{{"type": "Sub_Ent_{}_{}_MBeh", {}}}]}})", host,
            host == "GameSelf" ? R"("_provider": {"type": "Subject"},)" : "", host, type, fields));
    }

    void Link(Ref<SceneObject> view) { registry().CreateReleaseView->AttachView(contexts(), *subject, view); }
    void Unlink() { registry().CreateReleaseView->ReleaseView(contexts(), *subject); }

    GameEntity* subject = nullptr;
};

TEST_F(EventsTest, ASubscriptionHandlesThePresentValueThenEachChangeUntilItsHostIsDisabled) {
    struct Case {
        const char* host;
        const char* type;
        const char* fields;
        std::function<void()> change;
        // Letters traced by subscribing alone, before any Step.
        const char* atOnce;
        // Letters traced by one change and the Step that follows it.
        const char* onChange;
    };
    const char* run = R"("_commands": [$x])";
    const char* choose = R"("_commandsTrue": [$t], "_commandsFalse": [$f])";
    // These values exist before the first host is placed, so there is a present value to handle at
    // once. Size is left out on purpose of the cases below.
    subject->AddPower(1);
    subject->AddState_Shaky(false);
    subject->AddPlayer_State(PlayerState::Stand);
    // The cases share one subject and depend on their order. The first Size case finds no size and
    // traces nothing at once; its change adds one, so the second Size case traces x at once. That
    // second case then changes another entity, which a GameSelf host must ignore. A purchase
    // result is an event with no present value, and without _isSuccess a successful one runs
    // nothing.
    const Case cases[] = {
        {"GameSelf", "Power_Commands", run, [&] { subject->ReplacePower(2); }, "x", "x"},
        {"GameSelf", "Power_Commands", R"("_runAtSub": false, "_commands": [$x])", [&] { subject->ReplacePower(2); },
         "", "x"},
        {"GameSelf", "Size_Commands", run, [&] { subject->ReplaceSize(2); }, "", "x"},
        {"GameSelf", "Size_Commands", run, [&] { game().CreateEntity().AddSize(2); }, "x", ""},
        {"GameSelf", "StateShaky_Commands", choose, [&] { subject->ReplaceState_Shaky(true); }, "f", "t"},
        {"GameSelf", "PlayerState_Commands", R"("_commandsStand": [$s], "_commandsLoose": [$l])",
         [&] { subject->ReplacePlayer_State(PlayerState::Loose); }, "s", "l"},
        {"GameSelf", "DeadRemoved_Commands", run, [&] { subject->isDead(true), subject->isDead(false); }, "x", "x"},
        {"GameAny", "ScoreBest_Commands", run, [] { game().ReplaceScore_Best(9); }, "x", "x"},
        {"GameStateAny", "DevMenuChromaKey", choose, [] { state().ReplaceDevMenu_ChromaKey(true); }, "f", "t"},
        {"SettingsAny", "VibrateOn_Commands", choose, [] { contexts().settings.ReplaceVibrateOn(false); }, "t", "f"},
        {"CmdAny", "EquipBuyResult_Commands", R"("_isSuccess": true, "_commands": [$x])",
         [] { registry().CmdEnt->Equip_Buy_Result(contexts(), Equip_Group::Leg, true); }, "", "x"},
        {"CmdAny", "EquipBuyResult_Commands", run,
         [] { registry().CmdEnt->Equip_Buy_Result(contexts(), Equip_Group::Leg, true); }, "", ""},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.type);
        const auto host = Subscribe(one.host, one.type, one.fields);
        EXPECT_EQ(Trace(), one.atOnce);
        one.change();
        Step();
        EXPECT_EQ(Trace(), one.onChange);

        // The change is made while the host still listens, but it is disabled before Step
        // announces the change. Nothing may run, so disabling has to stop announcements that are
        // still waiting.
        one.change();
        host->SetActive(false);
        Step();
        EXPECT_EQ(Trace(), "");
    }
}

TEST_F(EventsTest, TheHitPointSubscriptionMovesToTheNextBossAndProvidesItsFraction) {
    subject->AddHp(1);
    const auto host = Subscribe("GameSelf", "Hp_Commands", R"("_provideMode": "HpProgress", "_commands": [$x])");
    EXPECT_EQ(host->Get<IProvider<float>>()->Get(), 1);

    // Taken before NewSubject moves subject on, so that the old boss can still be changed below.
    GameEntity& first = *subject;
    NewSubject().AddHp(1);
    subject->AddHp_Total(4);
    // Subscribing again must drop the first boss, or its change below would trace x.
    host->Get<Sub_Ent_Base_MBeh>()->Sub(*subject);
    Step();
    // Throws away whatever the move itself has traced, so that the next check sees only the effect
    // of the old boss's change.
    Trace();
    first.ReplaceHp(0.5f);
    Step();
    EXPECT_EQ(Trace(), "");
    // The new boss has 1 of 4 hit points, hence 0.25; the first boss's 0.5 must not show through.
    EXPECT_EQ(host->Get<IProvider<float>>()->Get(), 0.25f);
    // Sub accepts any kind of entity by its signature, so the wrong kind is refused when it runs.
    EXPECT_THROW(host->Get<Sub_Ent_Base_MBeh>()->Sub(contexts().cmd.CreateEntity()), Error);
}

TEST_F(EventsTest, TheDeadTakeDamageSilentlyAndProvideTheirDeathType) {
    const auto damage = Subscribe("GameSelf", "DamageTakeThisFrame_Commands", R"("_commands": [$x])");
    Subscribe("GameSelf", "DamageTakeThisFrame_Commands", R"("_runIfDead": true, "_commands": [$d])");
    const auto death = Subscribe("GameSelf", "Dead_Commands", R"("_commands": [])");
    EXPECT_EQ(death->Get<IStringProvider>()->Get(), std::nullopt);

    // Death and damage are set before the same Step, so the subject is already dead when the
    // damage is announced.
    subject->isDead(true);
    subject->AddDead_Type("Explode");
    subject->AddHp_DamageTake_ThisFrame(3);
    Step();
    EXPECT_EQ(Trace(), "d");
    // The first subscription ran no commands, yet it provides the damage: death holds back the
    // commands and not the value.
    EXPECT_EQ(damage->Get<IProvider<float>>()->Get(), 3);
    EXPECT_EQ(death->Get<IStringProvider>()->Get(), "Explode");
}

TEST_F(EventsTest, AHostThatIsSwitchedOffAndOnLeavesOneListenerEntity) {
    const auto host =
        Place(R"({"type": "OnAnyPlayerReachedEnemy_MBeh", "_commandsTrue": [$t], "_commandsFalse": [$f]})");
    // Counted after the host is placed, so its listener entity is included. Switching off and on
    // must give the same number, neither leaving the old entity behind nor adding a second.
    const int entities = game().count();
    host->SetActive(false);
    host->SetActive(true);
    staticPlayer().ReplacePlayer_ReachedEnemy(-1);
    Step();
    // A single f also shows that the host is not subscribed twice after being switched on again.
    EXPECT_EQ(Trace(), "f");
    EXPECT_EQ(game().count(), entities);
}

TEST_F(EventsTest, AHostDisabledByAnEarlierListenerIsNotCalledInThatAnnouncement) {
    // Both hosts listen to the same value, and the command of First switches Second off in the
    // middle of the announcement. The test rests on First being called first; in the other order x
    // would be traced.
    Place("", R"({"name": "First", "components": [{"type": "OnAnyInputPowerBarOn_MBeh", "_commandsFalse": [
                    {"type": "CfCmd_GameObj_Active_MBeh", "_value": false, "_gameObjs": ["Second"]}]}]},
                {"name": "Second", "components": [{"type": "OnAnyInputPowerBarOn_MBeh", "_commandsFalse": [$x]}]})");
    state().ReplaceInput_PowerBar_On(false);
    Step();
    EXPECT_EQ(Trace(), "");
}

TEST_F(EventsTest, AReactionCatchesUpAtLinkAndEndsAtUnlink) {
    struct Case {
        const char* wiring;
        std::function<void()> change;
        const char* ran;
    };
    // Where a wiring has several branches, each has its own letter, so a wrong choice shows up as
    // n or t instead of the expected letter. The last case changes the state and not the subject,
    // which is why its provider has to name the entity to act on.
    const Case cases[] = {
        {R"({"type": "OnEnt_Size_Commands_MBeh", "_commands": [$x]})", [&] { subject->ReplaceSize(2); }, "x"},
        {R"({"type": "OnEnt_Coins_Commands_MBeh", "_providerGameEnt": {"type": "Subject"}, "_commands": [$x]})",
         [&] { subject->ReplaceCoins(2); }, "x"},
        {R"({"type": "OnDeadType_Switch_EntActions_MBeh", "_entActions": {"": [%n], "Explode": [%e]}})",
         [&] { subject->ReplaceDead_Type("Explode"); }, "e"},
        {R"({"type": "OnView_State_RendererEnabled_EntActions_MBeh", "_entActionsTrue": [%t], "_entActionsFalse": [%f]})",
         [&] { subject->ReplaceView_State_RendererEnabled(false); }, "f"},
        {R"({"type": "OnPlayerScoreState_Switch_EntActions_MBeh", "_entActions_Min": [%n], "_entActions_Max": [%m]})",
         [&] { subject->ReplacePlayer_ScoreState(PlayerScoreState::Max); }, "m"},
        {R"({"type": "OnAnyRoundActive_EntActions_MBeh", "_providerGameEnt": {"type": "Subject"}, "_entActionsTrue": [%t]})",
         [] { state().ReplaceRound_Active(true); }, "t"},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.wiring);
        NewSubject().isView_AfterUnlink_DontChangeActive(true);
        // This change is announced before the view exists. The letter found right after Link, with
        // no Step between, can therefore only come from the reaction catching up with the present
        // value.
        one.change();
        Step();
        Link(Place(one.wiring));
        EXPECT_EQ(Trace(), one.ran);
        // The same value is set again, and the reaction must run again: replacing a component with
        // an equal value still counts as a change.
        one.change();
        Step();
        EXPECT_EQ(Trace(), one.ran);

        Unlink();
        one.change();
        Step();
        EXPECT_EQ(Trace(), "");
    }
}

TEST_F(EventsTest, AReactionActsInTheGameOfTheEntityItWasLinkedTo) {
    // Notes the game that it is handed.
    struct GameOfAction : EntAction_Base_MBeh {
        // Only the address is kept, to be compared while that game still exists.
        void Act(Contexts& contexts, GameEntity& /*ent*/) override { PerRun<Contexts*>() = &contexts; }
    };
    TypeRegistry::current().Add<GameOfAction>("GameOfAction");
    const char* wirings[] = {
        R"({"type": "OnDeadType_Switch_EntActions_MBeh", "_entActions": {"Explode": [{"type": "GameOfAction"}]}})",
        R"({"type": "OnPlayerScoreState_Switch_EntActions_MBeh", "_entActions_Max": [{"type": "GameOfAction"}]})",
        R"({"type": "OnView_State_RendererEnabled_EntActions_MBeh", "_entActionsTrue": [{"type": "GameOfAction"}]})",
        R"({"type": "OnDead_EntActions_MBeh", "_entActions": [{"type": "GameOfAction"}]})",
    };
    for (const char* wiring : wirings) {
        SCOPED_TRACE(wiring);
        // A second game beside the fixture's own. A reaction that took its contexts from the
        // running game, and not from AfterLink, would note the wrong address.
        Contexts own{ContextsKey{}};
        GameEntity& entity = own.game.CreateEntity();
        // The entity gets a value for each of the four wirings, so whichever is placed has
        // something to catch up with.
        entity.ReplaceDead_Type("Explode");
        entity.ReplacePlayer_ScoreState(PlayerScoreState::Max);
        entity.ReplaceView_State_RendererEnabled(true);
        entity.isDead(true);
        // Each pass builds its game in the same scope, possibly at the same address, so a pointer
        // left from the pass before could make the check succeed by accident.
        PerRun<Contexts*>() = nullptr;

        const auto reaction = Place(wiring)->Get<IAfterLink>();
        reaction->AfterLink(own, entity);  // Which catches up with the present value.
        EXPECT_EQ(PerRun<Contexts*>(), &own);
        // The reaction stays in the scene while own and its entity end with this pass, so it has
        // to let go of them here. The cast to a reference throws if the behaviour cannot be
        // unlinked.
        dynamic_cast<IBeforeUnlink&>(*reaction).BeforeUnlink(own, entity);
    }
}

TEST_F(EventsTest, AViewToldTwiceByItsRelayStillHearsEachEventOnce) {
    // Turning _runAtSub off keeps the present best score out of the trace, so b can only come from
    // the change below.
    const auto view = Place(R"({"type": "OnBeforeAcquire_AfterLink_MBeh", "_providerEnt": {"type": "Subject"}},
        {"type": "OnEnt_Size_Commands_MBeh", "_commands": [$s]},
        {"type": "OnEnt_GameAny_Sub_MBeh", "_subs": [
            {"type": "Sub_Ent_GameAny_ScoreBest_Commands_MBeh", "_runAtSub": false, "_commands": [$b]}]})");
    const int entities = game().count();
    // The relay already passes the link on here, and Link does so a second time. Both listeners
    // have to cope with being told twice.
    view->Get<IBeforeAcquire>()->OnBeforeAcquire();
    Link(view);
    subject->AddSize(1);
    game().ReplaceScore_Best(5);
    Step();
    // One letter for each event. The best score comes first although the size was changed first,
    // so the order is not that of the changes.
    EXPECT_EQ(Trace(), "bs");
    // The subscription to the whole game needs one listener entity, and being told twice must not
    // make a second. The size reaction adds none.
    EXPECT_EQ(game().count(), entities + 1);
}

TEST_F(EventsTest, AHostLeavesTheEntityItSubscribedOnWhateverItsProviderSaysLater) {
    subject->isView_AfterUnlink_DontChangeActive(true);
    GameEntity& linked = *subject;
    // The view will be linked to one entity while its provider names another, so the listener has
    // to end up on the provided one. The null entry in _subs must be reported without stopping the
    // rest.
    const auto view =
        Place(R"({"type": "OnCharge01_EntActions_MBeh", "_entSubOverride": {"type": "Subject"}, "_entActions": [%x]},
                              {"type": "OnEnt_GameSelf_Sub_MBeh", "_providerGameEnt": {"type": "Subject"}, "_subs": [null]})");
    GameEntity& watched = NewSubject();
    registry().CreateReleaseView->AttachView(contexts(), linked, view);
    watched.AddCharge_Progress01(0.5f);
    Step();
    EXPECT_EQ(Trace(), "x");

    // From here the provider names a third entity. Releasing the view must still take the listener
    // off watched, so the host has to remember where it subscribed and not ask again.
    NewSubject();
    registry().CreateReleaseView->ReleaseView(contexts(), linked);
    // The listener component itself is gone, not merely empty.
    EXPECT_FALSE(watched.hasCharge_Progress01Listener());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("sub == null"), HasSubstr("sub == null")));
}

TEST_F(EventsTest, MomentsComeInTheirOrder) {
    // The components stand in a different order from the expected letters, so the order has to
    // come from the moments themselves. Placing gives c and e, linking gives p and l, the first
    // Step gives s, and destroying the entity gives u and d.
    Link(Place(R"({"type": "AfterLink_EntActions_MBeh", "_entActions": [%l]},
        {"type": "OnEnt_PreAfterLink_Commands_MBeh", "_commands": [$p]}, {"type": "OnStart_Commands_MBeh", "_commands": [$s]},
        {"type": "OnEnt_BeforeUnlink_Commands_MBeh", "_commands": [$u]}, {"type": "OnEnable_Commands_MBeh", "_commands": [$e]},
        {"type": "OnAwake_Commands_MBeh", "_commands": [$c]}, {"type": "OnDisable_Commands_MBeh", "_commands": [$d]})"));
    Step();
    subject->isDestroy(true);
    Step();
    EXPECT_EQ(Trace(), "ceplsud");
}

TEST_F(EventsTest, AnAnimationEventReachesTheDelegateFirst) {
    const auto hosts = Place(R"({"type": "OnAnimEvent_String_Commands_MBeh", "_commands": [$2],
        "_delegate": {"type": "OnAnimEvent_String_Commands_MBeh", "_commands": [$1]}})")
                           ->FindAll<OnAnimEvent_String_Commands_MBeh>();
    // The event is raised on the outer host alone, which comes first in the list; the delegate at
    // index 1 gets both the call and the string from it.
    hosts.at(0)->OnAnimEvent("Strike");
    EXPECT_EQ(Trace(), "12");
    EXPECT_EQ(hosts.at(1)->Get(), "Strike");
}

TEST_F(EventsTest, ATimerShowsMinutesAndSecondsPassedOrLeft) {
    const auto view = Place(
        R"({"type": "OnTriggerTimerEntId_TriggerTimer_Text_MBeh", "_text": "Passed"},
                              {"type": "OnTriggerTimerEntId_TriggerTimer_Text_MBeh", "_text": "Left", "_isReverse": true})",
        R"({"name": "Passed", "components": [{"type": "Text"}]}, {"name": "Left", "components": [{"type": "Text"}]})");
    const auto shown = [&] { return TextOf(view, "Passed") + " " + TextOf(view, "Left"); };
    TrigEntity& timer = contexts().trig.CreateEntity();
    // The length is 90 seconds, of which 0.2 have passed. That shows as 00:00, while the 89.8
    // seconds left show as 01:30 and are not cut down to 01:29.
    timer.AddTrigger_Timer(90, 0.2f);
    timer.isTrigger_Check_Paused(true);
    // The subject holds only the timer's id; the timer is an entity of another context, and its
    // changes must still reach the texts.
    subject->AddTrigger_Timer_EntId(timer.id().Value);
    Link(view);
    EXPECT_EQ(shown(), "00:00 01:30");

    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. The whole hour is dropped, which leaves
    // 02:05, and the time left stops at 00:00 instead of going below zero.
    timer.ReplaceTrigger_Timer(65, 3725);
    Step();
    EXPECT_EQ(shown(), "02:05 00:00");
}

TEST_F(EventsTest, TheMeterShowsEachPlayersShareUnlessItIsTiny) {
    Content::Define("red", R"({"type": "Material", "color": "#ff0000"})");
    std::vector<GameEntity*> players;
    for (int i = 0; i < 2; ++i) {
        players.push_back(&game().CreateEntity());
        players[i]->isPlayer(true);
        players[i]->AddScore(0);
        players[i]->AddMaterial(Content::Load<Material>("red"));
    }
    // The fixture's own player would count as a third share, so it is taken out before the meter
    // is placed.
    registry().Helper->GetCurPlayerEnt(contexts())->isPlayer(false);
    std::string segments;
    for (const char* name : {"A", "B", "C"}) {
        segments += fmt::format(
            R"({}{{"name": "{}", "components": [{{"type": "LayoutElement"}}, {{"type": "Image"}}, {{"type": "Text"}}]}})",
            segments.empty() ? "" : ",", name);
    }
    const auto meter =
        Place(R"({"type": "ColorMeterUi_MBeh", "_layoutElems": ["A", "B", "C"], "_texts": ["A", "B", "C"]})", segments);
    // Two players fill A and B, so the spare segment is switched off.
    EXPECT_FALSE(meter->FindChild("C")->activeSelf());

    // Scores 3 and 1 give 3 / 4 = 75% and 25%. With 95 and 5 the smaller share of 5% gets no text.
    // With no points at all the sum is zero, and both texts must stay empty.
    const std::tuple<int, int, const char*> cases[] = {{3, 1, "75%|25%"}, {95, 5, "95%|"}, {0, 0, "|"}};
    for (const auto& [first, second, shown] : cases) {
        players[0]->ReplaceScore(first);
        players[1]->ReplaceScore(second);
        Step();
        EXPECT_EQ(TextOf(meter, "A") + "|" + TextOf(meter, "B"), shown);
    }
}

TEST_F(EventsTest, NumbersAreShownWithTheirSignOrInTheLabelsOwnPattern) {
    staticPlayer().ReplaceLevel_CurI(4);
    const auto view = Place(
        R"({"type": "ScorePointFxListener", "_target": "Points"}, {"type": "Text_LevelI_MBeh", "_text": "Level", "_offset": 1})",
        R"({"name": "Points", "components": [{"type": "Text"}]},
                              {"name": "Level", "components": [{"type": "Text", "text": "Level {0}"}]})");
    // The level 4 plus the offset 1 goes into the {0} of the label's own text. This happens
    // without a link, as the level belongs to the static player and not to the view's entity.
    EXPECT_EQ(TextOf(view, "Level"), "Level 5");
    Link(view);
    // A plus is expected only above zero. Zero is shown as -0, and a negative number keeps its
    // single minus.
    for (const auto& [points, shown] : {std::pair(12, "+12"), {0, "-0"}, {-3, "-3"}}) {
        subject->ReplaceScorePointFx(points);
        Step();
        EXPECT_EQ(TextOf(view, "Points"), shown);
    }
}

TEST_F(EventsTest, APooledViewGoesBackInThePoseItWasMadeIn) {
    const auto view = Place(R"({"type": "BeforeRelease_Anim_ResetRoot_MBeh", "_roots": ["."]})",
                            R"({"name": "Arm", "position": [1, 2, 3]})");
    // The arm is moved before the view is acquired, so a pose recorded at that point would be the
    // wrong one. Getting 1, 2, 3 back shows that it was recorded when the view was made.
    view->FindChild("Arm")->SetLocalPosition(Vec3(9));
    view->Get<IBeforeAcquire>()->OnBeforeAcquire();
    view->Get<IBeforeRelease>()->OnBeforeRelease();
    EXPECT_EQ(view->FindChild("Arm")->localPosition(), Vec3(1, 2, 3));
}

}  // namespace
