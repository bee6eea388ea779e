/*
 * The tests build components from JSON text with Wire, then change the game state or attach a
 * view, and check what comes out. The first two give their commands letters such as $t and $f and
 * compare the trace that the commands leave. The other two read the widget that was set: a
 * slider's value and a rectangle's size.
 */
#include "fight/EntityLookups.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RectTransform.h"
#include "wiring/WiringTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

using HostsTest = WiringTest;

TEST_F(HostsTest, AHostOfAnEventWaitsForItAndChoosesItsList) {
    // Opens with the quote that closes a type name, so one tail serves both kinds of host that
    // choose between two lists.
    const std::string choose = "', '_commandsTrue': [$t], '_commandsFalse': [$f]";
    const struct {
        std::string wiring;
        std::function<void()> change;
        const char* trace;
    } cases[] = {
        {"'OnAnyPlayerReachedEnemy_MBeh" + choose, [] { staticPlayer().ReplacePlayer_ReachedEnemy(-1); }, "f"},
        {"'OnAnyInputPowerBarOn_MBeh" + choose, [] { state().ReplaceInput_PowerBar_On(true); }, "t"},
        {"'OnAnyPlayerReachedEnemy_MBeh" + choose, [] { staticPlayer().ReplacePlayer_ReachedEnemy(0); }, "t"},
        {"'OnEnt_AnyGameSessionEnd_MBeh', '_commands': [$e]", [] { registry().CmdEnt->GameSession_End(contexts(), 0); },
         "e"},
        {"'OnEnt_CoinsCollectFlag_Commands_MBeh', '_commandsTrue': [$c],"
         "'_providerGameEnt': {'type': 'ProviderGameEntChoose', '_gameEnt': 'CurPlayerEnt'}",
         [] { CurHero(contexts()).isCoins_CollectFlag(true); }, "c"},
    };
    Step();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wiring);
        Wire<Behaviour>(c.wiring);
        GameEntity& ent = game().CreateEntity();
        registry().CreateReleaseView->AttachView(contexts(), ent, root);
        Step();
        EXPECT_EQ(Trace(), "");
        c.change();
        Step(2);
        EXPECT_EQ(Trace(), c.trace);
        // The first and third cases wait for the same event. A first host that still listened
        // would make the third trace "tt" instead of "t".
        ent.isDestroy(true);
        Step();
    }
}

TEST_F(HostsTest, AnEmptySubscriptionIsReportedAndTheRestStillListen) {
    Wire<Behaviour>(R"('OnEnt_GameSelf_Sub_MBeh',
        '_providerGameEnt': {'type': 'ProviderGameEntChoose', '_gameEnt': 'StaticPlayerEnt'},
        '_subs': [null, {'type': 'Sub_Ent_GameSelf_Coins_Commands_MBeh', '_commands': [$c]}])");
    // The trace is read with no Step between, so the sub's command has to run during AttachView
    // itself. Errors are taken once at the end, so the two expected ones cover both attaching and
    // releasing.
    GameEntity& ent = game().CreateEntity();
    registry().CreateReleaseView->AttachView(contexts(), ent, root);
    EXPECT_EQ(Trace(), "c");
    registry().CreateReleaseView->ReleaseView(contexts(), ent);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("sub == null"), HasSubstr("sub == null")));
}

TEST_F(HostsTest, TheProgressSliderFollowsOnlyWhileItIsEnabled) {
    state().ReplaceLevel_Progress01(0.25f);
    Wire<Behaviour>("'OnLevelProgress01_SetSlider_MBeh', '_slider': {'type': 'Slider'}");
    const ui::Slider& slider = *root->Get<ui::Slider>();
    // No frame has passed since the wiring, so the slider must take the present value when it is
    // enabled, not at the next change.
    EXPECT_EQ(slider.value, 0.25f);
    // The first pass follows 0.5 and then switches the object off; the second sets 0.75 and still
    // expects 0.5.
    for (const float progress : {0.5f, 0.75f}) {
        state().ReplaceLevel_Progress01(progress);
        Step();
        EXPECT_EQ(slider.value, 0.5f);
        root->SetActive(false);
    }
}

TEST_F(HostsTest, HeightsAreSetAsMultiplesOfAnother) {
    Wire<Behaviour>(R"('OnEnable_SetHRelative_MBeh', '_from': {'type': 'RectTransform', 'sizeDelta': [1, 40]},
        '_to': [{'Key': 'Half', 'Value': 0.5}])",
                    "{'name': 'Half', 'components': [{'type': 'RectTransform'}]}");
    // The height is 40 * 0.5 = 20. The width of 100 shows that the source's width of 1 is not
    // carried over.
    EXPECT_EQ(Part<ui::RectTransform>("Half")->size(), Vec2(100, 20));
}
