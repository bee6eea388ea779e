/*
 * Follows the windows around a fight, from the tutorial through revive, skip and victory, and
 * checks what each one pays, loses, reports and saves. The fixture's helpers launch the game at a
 * chosen level and bring it to the moment under test, after which a test clicks and compares. How
 * advertisements end is set in the options before a launch, or switched while the game runs. What
 * has been saved is read from the file on disk and not from the running game, so a late write
 * shows as a failure.
 */
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "fight/EntityLookups.h"
#include "meta/Upgrades.h"
#include "platform/audio/Playback.h"
#include "platform/core/Enum.h"
#include "platform/storage/Files.h"
#include "platform/time/Clock.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"
#include "play/MenusPlayTest.h"
#include "schema/Contexts.h"

namespace {

using kits::AdEnding;
using testing::Contains;
using testing::Not;

// Strong enough to win any early level.
constexpr std::string_view kWellEquipped = R"("Equip_Arm": 10, "Equip_Shoulder": 10, "Equip_Leg": 10)";

// Win builds on StartAfterLosses, and both launch the game themselves, so options must be set
// before either is called.
class LevelWindowsTest : public MenusPlayTest {
protected:
    // Leaves the Revive window open with the attempt undecided; the caller chooses between the
    // advertisement and giving up.
    void Die() {
        bot->Strike(HitResult::Miss);
        bot->AwaitNode("Revive");
    }

    // Starts an attempt at the level, after losing that many.
    void StartAfterLosses(int levelI, int losses) {
        LaunchAtLevel(levelI, kWellEquipped);
        // For one loss: start, die, cancel, and then start the attempt that the caller gets.
        for (int i = 0; i < losses; ++i) {
            bot->StartLevel();
            Die();
            bot->Click("Revive_Cancel");
        }
        bot->StartLevel();
    }

    // Gives the level's purse.
    int Win(int levelI) {
        StartAfterLosses(levelI, 0);
        bot->FightToVictory();
        bot->Wait(0.5f);
        EXPECT_GT(state().purse, 0);
        return state().purse;
    }

    // The store as a kill would leave it: the file on disk, with no pause or quit to write it first.
    [[nodiscard]] nlohmann::json SavedOnDisk() const {
        // Parsing throws on malformed text, so a file caught half written fails the test.
        return nlohmann::json::parse(Files::Read(folder / "prefs.json").value());
    }
    void ExpectSaved(int levelI, int coins) const {
        const nlohmann::json saved = SavedOnDisk();
        // A missing key reads as -1, which no expected level or amount equals. Coins are stored
        // under "Rubies".
        EXPECT_EQ(saved.value("Level_CurI", -1), levelI);
        EXPECT_EQ(saved.value("Rubies", -1), coins);
    }

    // Fights on until the bar is on for the enemy of that index.
    void ReachEnemy(int index) {
        // For index 2 this strikes enemies 0 and 1 and stops at the bar of enemy 2. If the fight
        // is already there or further on, it strikes nobody.
        for (bot->AwaitBar(); state().enemy->index < index; bot->AwaitBar()) bot->Strike(HitResult::Regular);
        bot->Wait(0.1f);
    }
};

TEST_F(LevelWindowsTest, TheTutorialHoldsTheFirstFightUntilARealBlow) {
    Launch();
    bot->StartLevel();
    bot->AwaitNode("Tutorial");
    // The words are read only after this long wait, so a tutorial that went away by itself would
    // be noticed.
    bot->Wait(20);
    EXPECT_EQ(TextOf("Words"), "Aim for the green center");

    bot->Strike(HitResult::Regular);
    // Checked with no wait in between: the tutorial must be gone as soon as the blow is struck.
    // The same check after the next bar shows that it does not come back.
    EXPECT_EQ(state().node, "Game");
    bot->AwaitBar();
    bot->Wait(0.2f);
    EXPECT_EQ(state().node, "Game");
    EXPECT_GT(state().score, 0);
}

TEST_F(LevelWindowsTest, TheGameScreenFollowsTheFightFromPlanetsToTheBoss) {
    const auto valueIn = [](const std::string& widget) {
        // Throws if the widget is not found or its text does not begin with a number.
        return std::stoi(Driver::FindWidget(widget).value().object->FindChild("Value")->Get<ui::Text>()->text);
    };

    // Coins already banked tell a readout of bank plus purse from one of the purse alone.
    LaunchAtLevel(0, R"("Rubies": 40)");
    bot->StartLevel();
    ReachEnemy(1);
    EXPECT_TRUE(IsVisible("Ball"));
    EXPECT_FALSE(IsVisible("BossHp"));

    for (; state().enemy->type != "Boss"; bot->AwaitBar()) bot->Strike(HitResult::Regular);
    // Has to be read before the first blow, as the measure for the fill: 30 hp left of 40 should
    // fill 0.75 of the bar.
    const float fullHp = state().enemy->hp;
    bot->Strike(HitResult::Regular);
    bot->AwaitBar();
    bot->Wait(0.3f);
    EXPECT_FALSE(IsVisible("Ball"));
    EXPECT_FLOAT_EQ(Driver::FindWidget("Fill").value().object->Get<ui::Image>()->fillAmount,
                    state().enemy->hp / fullHp);
    EXPECT_EQ(valueIn("Score"), state().score);
    EXPECT_EQ(valueIn("Coins"), 40 + state().purse);
    // The readout is a whole number, so it may be off by up to half from rounding: a power of 7.4
    // shows as 7.
    EXPECT_NEAR(valueIn("HeroPower"), state().power, 0.5f);
    EXPECT_NEAR(valueIn("EnemyPower"), state().enemy->power, 0.5f);
}

TEST_F(LevelWindowsTest, ReviveOffersToCancelAfterThreeSecondsAndOutwaitsItsCountdown) {
    LaunchAtLevel(0);
    // Establishes that the music is not already playing before a Revive window has shown.
    EXPECT_THAT(Playback::current().TakeStarted(), Not(Contains("Music_Revive")));

    // The second showing has to start afresh.
    for (int attempt = 0; attempt < 2; ++attempt) {
        bot->StartLevel();
        Die();
        // 2.9 seconds and then 0.2 more put the two checks on either side of the three-second
        // mark.
        bot->Wait(2.9f);
        EXPECT_THAT(Playback::current().TakeStarted(), Contains("Music_Revive"));
        EXPECT_FALSE(IsVisible("Revive_Cancel"));
        bot->Wait(0.2f);
        EXPECT_TRUE(IsVisible("Revive_Cancel"));

        // Brings the window to about 18 seconds in all, and it must still be waiting for a choice.
        bot->Wait(15);
        EXPECT_EQ(state().node, "Revive");
        bot->Click("Revive_Cancel");
        bot->AwaitNode("Main");
        EXPECT_EQ(state().level, 0);
    }
    EXPECT_EQ(Sent("level_failed"), 2);
}

TEST_F(LevelWindowsTest, TheRevivePictureShowsTheLookInTheHelmetWorn) {
    const struct {
        int helmetI;
        bool otherLook;
        const char* look;
    } cases[] = {{0, false, "Arvend"}, {3, false, "Arvend"}, {12, true, "Girl"}};
    for (const auto& [helmetI, otherLook, look] : cases) {
        SCOPED_TRACE(helmetI);
        // The helmets are JSON inside a JSON string, hence the escaped quotes, and the doubled
        // braces are for fmt. Helmet 12 gives a list of [0,12].
        LaunchAtLevel(0,
                      fmt::format(R"("Equip_Head": {}, "UnlockedHelmets": "{{\"Values\":[0,{}]}}")", helmetI, helmetI));
        if (otherLook) bot->Click("Look_Next");
        bot->StartLevel();
        Die();
        std::vector<std::string> shown;
        // Gathers whatever portraits are visible instead of looking up the expected one, so a
        // second portrait showing beside it fails too.
        for (const ui::Widget& widget : ui::VisibleWidgets()) {
            if (widget.name.starts_with("Portrait_")) shown.push_back(widget.name);
        }
        EXPECT_THAT(shown, testing::ElementsAre(fmt::format("Portrait_{}_{}", look, helmetI)));
    }
}

TEST_F(LevelWindowsTest, AWatchedAdvertisementRevivesOnce) {
    LaunchAtLevel(0);
    bot->StartLevel();
    Die();
    bot->Click("Revive_Ad");
    bot->AwaitNode("Game");
    // No wait for the bar here: it must be on already when the game's node returns.
    EXPECT_TRUE(state().isBarOn);
    AnalyticsContext& analytics = contexts().analytics;
    EXPECT_EQ(analytics.level_Revives_Count().Value, 1);
    EXPECT_EQ(analytics.session_Level_Revives_Count().Value, 1);

    // The revival is spent, so this miss leads to the menu without a click on any window. The
    // first miss, being revived from, must not count as a failed level.
    bot->Strike(HitResult::Miss);
    bot->AwaitNode("Main");
    EXPECT_EQ(Sent("level_failed"), 1);
}

TEST_F(LevelWindowsTest, AnyOtherEndOfTheReviveAdvertisementLosesTheAttempt) {
    for (const AdEnding ending : {AdEnding::Skip, AdEnding::Fail, AdEnding::None}) {
        SCOPED_TRACE(EnumName(ending));
        options.ads = ending;
        LaunchAtLevel(0);
        bot->StartLevel();
        Die();
        bot->Click("Revive_Ad");
        bot->AwaitNode("Main");
        EXPECT_EQ(Sent("level_failed"), 1);
        // The attempt is lost straight from the advertisement, and the clock must be back at
        // normal speed.
        EXPECT_EQ(Clock::timeScale(), 1);
    }
}

TEST_F(LevelWindowsTest, TheVictoryAdvertisementPaysTheMultiplierOnShow) {
    for (const auto& [levelI, multiplier] : {std::pair{0, 2}, std::pair{3, 3}}) {
        SCOPED_TRACE(levelI);
        const int purse = Win(levelI);
        EXPECT_EQ(TextOf("Plain"), fmt::format("+{}", purse));
        EXPECT_EQ(TextOf("Times"), fmt::format("x{}", multiplier));

        bot->Click("Victory_Ad");
        bot->Await("the multiplied amount", [] { return IsVisible("Multiplied"); });
        // A purse of 50 at level index 3 pays +150.
        EXPECT_EQ(TextOf("Multiplied"), fmt::format("+{}", purse * multiplier));
        EXPECT_FALSE(Bot::CanClick("Victory_Ad"));

        bot->AwaitNode("Main");
        EXPECT_EQ(state().coins, purse * multiplier);
        EXPECT_EQ(state().level, levelI + 1);
        // Index 3 would show an interstitial when left by the plain button, as a test below finds;
        // a watched advertisement spares the player that.
        EXPECT_EQ(Sent("interstitial_show"), 0);
    }
}

TEST_F(LevelWindowsTest, EscapeTakesTheVictoryWindowsWay) {
    const int purse = Win(0);
    // Escape is pressed only once the button can be clicked, and it must pay the same as that
    // button: the purse, unmultiplied.
    bot->Await("its button", [] { return Bot::CanClick("Victory_Ok"); });
    driver->Press(Key::Escape);
    bot->AwaitNode("Main");
    EXPECT_EQ(state().coins, purse);
    EXPECT_EQ(state().level, 1);
}

TEST_F(LevelWindowsTest, VictoryWaitsThroughAFailedAdvertisementAndShowsAnInterstitialFromTheFourthLevel) {
    options.ads = AdEnding::Skip;
    // Indexes count from 0, so 2 is the third level, without an interstitial, and 3 the fourth,
    // with one.
    for (const auto& [levelI, interstitials] : {std::pair{2, 0}, std::pair{3, 1}}) {
        SCOPED_TRACE(levelI);
        const int purse = Win(levelI);
        bot->Click("Victory_Ad");
        WatchAd();
        // The unrewarded advertisement must leave the window as it was, with the level not yet
        // passed and the offer open for another try.
        EXPECT_EQ(state().level, levelI);
        EXPECT_TRUE(Bot::CanClick("Victory_Ad"));

        bot->Click("Victory_Ok");
        bot->AwaitNode("Main");
        EXPECT_EQ(state().coins, purse);
        EXPECT_EQ(Sent("interstitial_show"), interstitials);
    }
}

TEST_F(LevelWindowsTest, SkipIsNotOfferedEarlyOrWithoutAnAdvertisement) {
    struct Case {
        int levelI, losses;
        AdEnding ads;
    };
    // Each case takes one condition away from the offer seen in the next test: a level too early,
    // no loss yet, and no advertisement to show.
    for (const Case& when : {Case{8, 1, AdEnding::Reward}, Case{9, 0, AdEnding::Reward}, Case{9, 1, AdEnding::None}}) {
        options.ads = when.ads;
        StartAfterLosses(when.levelI, when.losses);
        // The next test finds the offer at enemy 2 and not at enemy 1, so this is where its
        // absence means something.
        ReachEnemy(2);
        EXPECT_FALSE(IsVisible("Skip")) << "level " << when.levelI << " after " << when.losses;
    }
}

TEST_F(LevelWindowsTest, SkipIsOfferedOnlyWhileTheBarIsOnAndPassesOneLevel) {
    options.ads = AdEnding::Fail;
    StartAfterLosses(10, 1);
    ReachEnemy(1);
    EXPECT_FALSE(IsVisible("Skip"));
    ReachEnemy(2);
    EXPECT_TRUE(IsVisible("Skip"));
    bot->Strike(HitResult::Regular);
    EXPECT_FALSE(IsVisible("Skip"));

    // This advertisement fails, so the fight must go on at the same bar.
    bot->Click("Skip");
    bot->Wait(0.5f);
    EXPECT_TRUE(state().isBarOn);

    // Read before the skip, while level 10 is still the current one.
    const int reward = contexts().Services.Config->Calc_Coins_SkipCurLevel(contexts());
    kits::SetAdEnding(AdEnding::Reward);
    bot->Click("Skip");
    bot->AwaitNode("Main");
    EXPECT_EQ(state().level, 11);
    // Exactly the reward: the purse gathered in the attempt is not added to it.
    EXPECT_EQ(state().coins, reward);
    EXPECT_EQ(Sent("level_skip"), 1);
}

TEST_F(LevelWindowsTest, AWonLevelIsSavedAsWonFromItsVictoryWindowUntilTheMenuAndPaidOnce) {
    constexpr int kCoins = 100;
    enum class Stop { Pause, Quit };
    struct Case {
        const char* moment;
        int levelI, nextLevelI;
        bool isWatched;
        float afterWindowSec;  // Below 0 while the window shows.
        Stop stop;
    };
    // At the fifth level the window leaves through an interstitial, the fade and the landing. Before the tenth comes a
    // boss level, after which the tenth is still to play.
    const Case cases[] = {
        {"on show", 4, 5, false, -1, Stop::Pause},
        {"on show", 4, 5, false, -1, Stop::Quit},
        {"after the advertisement", 4, 5, true, -1, Stop::Pause},
        {"after the advertisement", 4, 5, true, -1, Stop::Quit},
        {"during the interstitial", 4, 5, false, 0.5f, Stop::Pause},
        {"during the interstitial", 4, 5, false, 2, Stop::Quit},
        {"during the fade", 4, 5, true, 0.5f, Stop::Pause},
        {"during the landing", 4, 5, false, 4.5f, Stop::Quit},
        {"on a boss level", 9, 9, false, -1, Stop::Quit},
    };
    for (const Case& when : cases) {
        SCOPED_TRACE(
            fmt::format("{} at level {}, {}", when.moment, when.levelI, when.stop == Stop::Pause ? "paused" : "quit"));
        LaunchAtLevel(when.levelI, fmt::format(R"({}, "Rubies": {})", kWellEquipped, kCoins));
        bot->StartLevel();
        bot->FightToVictory();
        bot->Wait(0.5f);
        const int purse = state().purse;
        ASSERT_GT(purse, 0);
        // An unchanged level index marks the boss case, and the assertion makes sure that a boss
        // level really was played.
        if (when.nextLevelI == when.levelI) {
            ASSERT_EQ(contexts().gameState.level_CurData().LevelType, LevelType::Boss);
        }
        const std::vector<int>& multipliers = contexts().Services.Config->Victory_Reward_Mults();
        // The multipliers repeat through their list: were it three long, index 4 would take entry
        // 4 % 3 = 1. A purse of 30 doubled makes 60, and the file should then hold 160.
        const int reward = when.isWatched ? purse * multipliers[when.levelI % multipliers.size()] : purse;

        if (when.isWatched) {
            bot->Click("Victory_Ad");
            // The saved amount is compared with the multiplied reward, so the payment must have
            // been made before the file is read.
            bot->Await("the multiplied amount", [] { return IsVisible("Multiplied"); });
        }
        if (when.afterWindowSec >= 0) {
            // After a watched advertisement the window closes by itself; otherwise it needs the
            // click.
            if (!when.isWatched) bot->Click("Victory_Ok");
            bot->Await("the window to close", [] { return state().node != "Victory"; });
            bot->Wait(when.afterWindowSec);
            // Keeps the timed cases honest: once the menu is reached, they would no longer test a
            // moment on the way to it.
            ASSERT_NE(state().node, "Main") << "too late to be a moment before the menu";
        }

        {
            SCOPED_TRACE("as a kill would leave it");
            // Checked before any pause or quit, so the win must already be on disk by itself. The
            // same check afterwards shows that stopping adds no second payment.
            ExpectSaved(when.nextLevelI, kCoins + reward);
        }
        if (when.stop == Stop::Quit) {
            Quit();
            ExpectSaved(when.nextLevelI, kCoins + reward);
            // A plain launch starts from the save just left on disk, where LaunchAtLevel would put
            // a new one in its place.
            Launch();
            bot->ReachMenu();
        } else {
            driver->SetPaused(true);
            ExpectSaved(when.nextLevelI, kCoins + reward);
            driver->SetPaused(false);
            // Only a window still open and unwatched needs the click; in the other cases the game
            // is already on its way to the menu.
            if (IsVisible("Victory_Ok") && !when.isWatched) bot->Click("Victory_Ok");
            bot->AwaitNode("Main");
            bot->Wait(1);
            ExpectSaved(when.nextLevelI, kCoins + reward);
        }
        EXPECT_EQ(state().level, when.nextLevelI);
        EXPECT_EQ(state().coins, kCoins + reward) << "paid once";
    }
}

TEST_F(LevelWindowsTest, EachLevelReachesTheDiskAsItEndsWonOrLost) {
    LaunchAtLevel(
        4, fmt::format(
               R"({}, "Rubies": 100, "Equip_Head_Random": 1, "UnlockedHelmets": "{{\"Values\":[0,1,2,3,4,5,6,7]}}")",
               kWellEquipped));
    bot->WinLevel();
    bot->WinLevel();
    // Two wins from index 4. The rest of the test relies on this number.
    ASSERT_EQ(state().level, 6);
    ExpectSaved(6, state().coins);

    bot->StartLevel();
    bot->Strike(HitResult::Regular);
    bot->Wait(1);
    ASSERT_GT(state().purse, 0);
    // Taken while the purse holds coins, so that the later check shows the loss banked none of
    // them.
    const int banked = state().coins;
    Die();
    bot->Click("Revive_Cancel");
    bot->AwaitNode("Main");
    const int worn = PlayerEquipment(contexts(), Equip_Group::Head).equip_VisualLevelI().Value;
    ASSERT_NE(worn, 0) << "the loss has drawn another helmet";
    ExpectSaved(6, banked);
    // The helmet drawn on losing must reach the file too, and not just the running game.
    EXPECT_EQ(SavedOnDisk().value("Equip_Head", -1), worn);
}

}  // namespace
