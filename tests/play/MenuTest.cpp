/*
 * Plays the menus of the running game by widget name and checks what they show, store and pay. A
 * test starts the game with Launch, or with LaunchAtLevel, which writes a save with consent given
 * and so gets past the consent window to the menu. It then clicks through the bot and reads the
 * outcome from state(), the visible widgets, the stored preferences or the events sent. A second
 * launch within a test stands for a restart: what was chosen before it must come back from the
 * store. Links end in a recording browser, which is installed after the launch and before the
 * clicks.
 */
#include "base/config/GameConfig.h"
#include "base/ids/Ids.h"
#include "platform/graphics/Camera.h"
#include "platform/kits/Kit.h"
#include "platform/kits/Web.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Text.h"
#include "play/MenusPlayTest.h"
#include "schema/Contexts.h"

namespace {

using MenuTest = MenusPlayTest;
using testing::ElementsAre;
using testing::EndsWith;

// Takes the browser's place and notes the addresses in the order of opening. Tests compare the
// whole list, so a link that opens twice fails as surely as one that does not open.
struct RecordingBrowser : kits::Browser {
    void Open(const std::string& address) override { opened.push_back(address); }
    std::vector<std::string> opened;
};

TEST_F(MenuTest, ConsentNeedsTheTickAndIsAskedForOnce) {
    Launch();
    const auto& browser = kits::Install<kits::Browser, RecordingBrowser>();
    bot->AwaitNode("Gdpr");
    bot->Click("Terms");
    bot->Click("Privacy");
    EXPECT_THAT(browser.opened, ElementsAre(EndsWith("terms.html"), EndsWith("privacy.html")));

    // The button is tried before the tick is set, and then Escape: neither may lead away from the
    // consent node.
    driver->Click("Consent_Ok");
    driver->Press(Key::Escape);
    EXPECT_EQ(state().node, "Gdpr");
    // The tick starts unset, so three clicks make it set, unset and set. The odd number matters:
    // it leaves the button enabled for the click below.
    for (const bool isTicked : {true, false, true}) {
        bot->Click("Consent_Toggle");
        EXPECT_EQ(Bot::CanClick("Consent_Ok"), isTicked);
    }
    bot->Click("Consent_Ok");
    EXPECT_EQ(state().node, "Main");
    // Sent moves the pending events into the fixture's own list before it counts, so the second
    // count still finds what the first call took.
    EXPECT_EQ(Sent("gdpr_popup_accept"), 1);
    EXPECT_EQ(Sent("gdpr_popup_ok"), 1);

    // Nothing is written to the save here, so reaching Main without a click shows that the consent
    // was stored.
    Launch();
    bot->AwaitNode("Main");
}

TEST_F(MenuTest, EachSwitchIsStoredAtOnceAndKeptOverARestart) {
    const std::pair<const char*, const char*> switches[] = {{"Switch_Music", PrefIds::IsMusicOn},
                                                            {"Switch_Sound", PrefIds::IsSoundOn},
                                                            {"Switch_Vibration", PrefIds::IsVibrateOn}};
    // The widgets of the switches share the name "Off", so this tells how many are off but not
    // which; the preference key tells that.
    const auto shownOff = [] { return std::ranges::count(ui::VisibleWidgets(), "Off", &ui::Widget::name); };

    LaunchAtLevel(0);
    bot->Click("Open_Settings");
    int flipped = 0;
    // No switch is turned back within the loop, so the count grows 1, 2, 3, and each restart must
    // also keep the switches of the rounds before.
    for (const auto& [button, key] : switches) {
        SCOPED_TRACE(button);
        bot->Click(button);
        // The default of 1 means on, so a 0 can come only from a value that was really written.
        EXPECT_EQ(Prefs::GetInt(key, 1), 0);
        EXPECT_EQ(shownOff(), ++flipped);

        // The settings are opened again after the restart and left open, which the next round's
        // click relies on.
        Launch();
        bot->Click("Open_Settings");
        bot->Wait(0.5f);
        EXPECT_EQ(shownOff(), flipped);
    }

    bot->Click("Switch_Music");
    EXPECT_TRUE(contexts().settings.musicOn().Value);
    // The developer button stays hidden here, because this test does not set _devMenu_Available as
    // the developer tests do.
    EXPECT_FALSE(IsVisible("Open_Developer"));
}

TEST_F(MenuTest, TheChosenLanguageShowsAtOnceAndAfterARestart) {
    LaunchAtLevel(4);
    bot->Click("Open_Settings");
    // Levels are stored from 0 and shown from 1: the saved 4 reads as "Level 5".
    EXPECT_EQ(TextOf("Level"), "Level 5");

    // The order matters: the option clicked last, Option_1, is the language that the restart below
    // must bring back.
    for (const auto& [option, level] : {std::pair{"Option_2", "第 5 级"}, std::pair{"Option_1", "Уровень 5"}}) {
        bot->Click("Language");
        bot->Click(option);
        EXPECT_EQ(TextOf("Level"), level);
    }

    Launch();
    bot->Click("Open_Settings");
    bot->Wait(0.5f);
    EXPECT_EQ(TextOf("Level"), "Уровень 5");
    EXPECT_EQ(TextOf("Language"), "Русский");
}

TEST_F(MenuTest, TheConsentWindowIsWordedAlikeInEveryLanguage) {
    // Returns the name and text of each visible widget that has a text, so that comparing two
    // lists also finds a widget that is missing, added or moved in order.
    const auto wording = [this](int lang) {
        // The save holds a language but no consent, which is why the window appears. Doubled
        // braces are fmt's way to write one: 3 gives {"Lang": 3}.
        LaunchWithSave(fmt::format(R"({{"Lang": {}}})", lang));
        bot->Await("the window", [] { return Bot::CanClick("Consent_Toggle"); });
        std::vector<std::pair<std::string, std::string>> texts;
        for (const ui::Widget& widget : ui::VisibleWidgets()) {
            if (!widget.text.empty()) texts.emplace_back(widget.name, widget.text);
        }
        return texts;
    };
    const auto english = wording(2);
    // Without this check, lists that are alike but lack the button would pass the comparison
    // below.
    EXPECT_THAT(english, testing::Contains(std::pair<std::string, std::string>("Consent_Ok", "Continue")));
    for (const int lang : {3, 4}) EXPECT_EQ(wording(lang), english) << lang;
}

TEST_F(MenuTest, TheSettingsNameTheLegalPagesInTheChosenLanguageAndStillOpenThem) {
    const struct {
        int lang;
        const char *terms, *privacy;
    } cases[] = {{2, "Terms of Use", "Privacy Policy"}, {3, "Условия", "Приватность"}, {4, "使用条款", "隐私政策"}};
    for (const auto& [lang, terms, privacy] : cases) {
        SCOPED_TRACE(lang);
        LaunchWithSave(fmt::format(R"({{"Lang": {}}})", lang));
        // Serves both screens, since the consent window and the settings use the same widget names
        // for the links.
        const auto awaitLinks = [this] { bot->Await("the links", [] { return Bot::CanClick("Terms"); }); };
        awaitLinks();
        EXPECT_EQ(TextOf("Terms"), "Terms of Use") << "the consent window is in English alone";
        EXPECT_EQ(TextOf("Privacy"), "Privacy Policy");

        // LaunchAtLevel puts this text into its own object, so it has no outer braces:
        // {"Gdpr_Accept": 1, "Level_CurI": 0, "Lang": 3}.
        LaunchAtLevel(0, fmt::format(R"("Lang": {})", lang));
        const auto& browser = kits::Install<kits::Browser, RecordingBrowser>();
        bot->Click("Open_Settings");
        awaitLinks();
        EXPECT_EQ(TextOf("Terms"), terms);
        EXPECT_EQ(TextOf("Privacy"), privacy);
        bot->Click("Terms");
        bot->Click("Privacy");
        EXPECT_THAT(browser.opened, ElementsAre(EndsWith("terms.html"), EndsWith("privacy.html")));
    }
}

TEST_F(MenuTest, TheCoinsOnOfferArePaidOnlyForAWholeAdvertisement) {
    LaunchAtLevel(2, R"("Rubies": 1, "Tut_Equip_Finished": 1)");
    // One coin does not pay for the arm, so the click leads to the offer of coins instead of a
    // purchase.
    bot->Click("Buy_Arm");

    for (const kits::AdEnding ending : {kits::AdEnding::Skip, kits::AdEnding::Fail}) {
        kits::SetAdEnding(ending);
        bot->Click("Coins_Ad");
        WatchAd();
        EXPECT_EQ(state().node, "CoinsForAd");
        EXPECT_EQ(state().coins, 1);
    }

    // The offer is read from its label before the advertisement ends, as the screen is left
    // afterwards. If it says 50, the balance must come to 51.
    const int offer = std::stoi(TextOf("Offer"));
    EXPECT_GT(offer, 0);
    kits::SetAdEnding(kits::AdEnding::Reward);
    bot->Click("Coins_Ad");
    bot->AwaitNode("Main");
    EXPECT_EQ(state().coins, 1 + offer);
}

TEST_F(MenuTest, EscapeClosesEveryScreenThatShowsABackButton) {
    LaunchAtLevel(2, R"("Rubies": 1, "Tut_Equip_Finished": 1)");
    // The last two are overlays that leave the node as it is.
    const std::pair<const char*, const char*> screens[] = {
        {"Open_Settings", "Back"},
        {"Open_Shop", "Back"},
        {"Open_Wheel", "Back"},
        {"Open_Trophies", "Back"},
        {"Open_Missions", "Back"},
        {"Buy_Arm", "Back"},
        {"Open_Leaderboard", "Leaderboard_Close"},
    };
    for (const auto& [opener, back] : screens) {
        SCOPED_TRACE(opener);
        bot->Click(opener);
        // Escape has to match the back button, so it waits until that button can be clicked.
        bot->Await("the back button", [back] { return Bot::CanClick(back); });
        driver->Press(Key::Escape);
        bot->Wait(0.5f);
        EXPECT_EQ(state().node, "Main");
        EXPECT_FALSE(IsVisible(back));
        // An overlay leaves the node at Main even while open, so a clickable button beneath is the
        // proof that it has gone. The next opener needs this too.
        EXPECT_TRUE(Bot::CanClick("Open_Settings"));
    }
}

TEST_F(MenuTest, TheLeaderboardListsALostRun) {
    LaunchAtLevel(0);
    bot->StartLevel();
    bot->Strike(HitResult::Perfect);
    bot->Strike(HitResult::Miss);
    bot->AwaitNode("Revive");
    // The score is read while the revival is still on offer, before declining it ends the run.
    const int score = state().score;
    ASSERT_GT(score, 0);
    bot->Click("Revive_Cancel");

    bot->Click("Open_Leaderboard");
    bot->Wait(0.5f);
    EXPECT_EQ(Driver::FindWidget("Place1").value().object->FindChild("Score")->Get<ui::Text>()->text,
              std::to_string(score));
    bot->Click("Leaderboard_Close");
    bot->Wait(0.5f);
    EXPECT_EQ(state().node, "Main");
    EXPECT_TRUE(Bot::CanClick("Open_Settings"));
}

TEST_F(MenuTest, TheChromaKeyReplacesTheSkyOfEveryLevelUntilItIsSwitchedOff) {
    Launch();
    // The flag is set on the loaded config after the launch and before the menu is reached, so
    // that the settings find it when they open.
    Content::Load<GameConfig_SObj>("config/Game")->Value._devMenu_Available = true;
    const auto isKeyed = [] {
        return !Camera::Main()->showsSky && Camera::Main()->backgroundColor == Color{0, 1, 0, 1};
    };
    bot->ReachMenu();
    // The order is a path: each of the first two clicks opens the screen that holds the next
    // widget, and Dev_Level comes last so that the typed text goes to it.
    for (const char* widget : {"Open_Settings", "Open_Developer", "Dev_ChromaKey", "Dev_Level"}) bot->Click(widget);
    EXPECT_TRUE(isKeyed());

    Input::PushText("3");
    bot->Click("Dev_GoToLevel");
    bot->AwaitNode("Main");
    bot->Wait(1);
    EXPECT_TRUE(isKeyed());

    for (const char* widget : {"Open_Settings", "Open_Developer", "Dev_ChromaKey"}) bot->Click(widget);
    EXPECT_TRUE(Camera::Main()->showsSky);
    // The key colour has a green of exactly 1, so anything below shows that it was taken back
    // along with the sky.
    EXPECT_LT(Camera::Main()->backgroundColor.g, 1);
}

TEST_F(MenuTest, TheDeveloperMenuJumpsToALevelWhereGodModeForgivesAMiss) {
    Launch();
    Content::Load<GameConfig_SObj>("config/Game")->Value._devMenu_Available = true;
    bot->ReachMenu();
    for (const char* widget : {"Open_Settings", "Open_Developer", "Dev_GodMode", "Dev_Level"}) bot->Click(widget);
    // The field counts from 1, unlike LaunchAtLevel: 7 here is shown as "Level 7".
    Input::PushText("7");
    bot->Click("Dev_GoToLevel");
    bot->AwaitNode("Main");
    bot->Wait(1);
    EXPECT_EQ(TextOf("Level"), "Level 7");

    // The needle starts at the left end, far from the zones that hit.
    bot->StartLevel();
    bot->AwaitBar();
    // At this end of the bar a strike would miss; that the zone reads Regular is the work of god
    // mode.
    EXPECT_EQ(state().zone, HitResult::Regular);
}

}  // namespace
