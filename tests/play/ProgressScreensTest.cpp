// The shop, the upgrade cards, the wheel, the trophies and the missions, played on the shipped content.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "base/config/GameConfig.h"
#include "fight/EntityLookups.h"
#include "menus/progress/FortuneWheel.h"
#include "menus/progress/Shop.h"
#include "menus/progress/UpgradeCards.h"
#include "meta/Upgrades.h"
#include "platform/content/Content.h"
#include "platform/core/Log.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Files.h"
#include "platform/ui/PagedScroll.h"
#include "platform/ui/Text.h"
#include "play/MenusPlayTest.h"

namespace {

using testing::ElementsAre;

// Tests here follow one pattern: write a saved store as JSON, start the game on it, tap widgets by
// name, then compare the screen and the game's state. Keys left out of the JSON are simply absent
// from the store, so a test names just the values it depends on.
class ProgressScreensTest : public PlayTest {
protected:
    // Replaces the whole store, so a test may call it several times and begin afresh each time.
    // The last second lets the menu settle before widgets are looked up.
    void ReachMenuWith(std::string_view prefsJson) {
        LaunchWithSave(prefsJson);
        bot->ReachMenu();
        bot->Wait(1);
    }

    // Launch keeps the data folder, so what is seen afterwards has come through the store and not
    // from memory.
    void Restart() {
        Launch();
        bot->ReachMenu();
        bot->Wait(1);
    }

    // Clicks, and lets transitions and short delays pass.
    void Press(std::string_view widget) {
        bot->Click(widget);
        bot->Wait(1);
    }

    void AwaitInput() {
        // Back cannot be clicked while a roulette or the wheel turns, which makes it the sign that
        // the turn is over.
        bot->Await("input", [] { return Bot::CanClick("Back"); });
        driver->Step();
    }

    // Call it while the card offers its upgrade for an advertisement. The price is hidden during
    // the offer, and its return shows that the upgrade has arrived; with a price already in view
    // the wait would end at once.
    void BuyForAd(const std::string& group) {
        bot->Click("Buy_" + group);
        bot->Await("the upgrade", [&] { return IsVisible("Price_" + group); });
    }

    // Takes any offer for an advertisement first. False when the coins pay for nothing.
    bool BuyCheapestUpgrade() {
        // The map sorts by price, so its first entry is the cheapest. Of two equal prices the
        // earlier group stays, as emplace does not overwrite: prices of 5, 5 and 7 lead to Arm.
        std::map<int, std::string> byPrice;
        for (const std::string group : {"Arm", "Shoulder", "Leg"}) {
            if (!IsVisible("Price_" + group)) BuyForAd(group);
            byPrice.emplace(NumberOn("Price_" + group), group);
        }
        if (byPrice.begin()->first > state().coins) return false;
        Press("Buy_" + byPrice.begin()->second);
        return true;
    }

    // Several widgets may share a name, as the parts of a trophy do, so they are counted and not
    // just looked up.
    [[nodiscard]] static int CountVisible(std::string_view name) {
        return static_cast<int>(std::ranges::count(ui::VisibleWidgets(), name, &ui::Widget::name));
    }

    // Keeps the order of the visible widgets, which lets tests check which mission is listed
    // first.
    [[nodiscard]] static std::vector<std::string> TextsOf(std::string_view name) {
        std::vector<std::string> texts;
        for (const ui::Widget& widget : ui::VisibleWidgets()) {
            if (widget.name == name) texts.push_back(widget.text);
        }
        return texts;
    }

    // The opener has to be in view and own a child of this name.
    [[nodiscard]] static bool HasNews(std::string_view opener) {
        return Driver::FindWidget(opener)->object->FindChild("News")->activeSelf();
    }

    // Reads the leading digits and throws on text without them, so a card that says "Free" has no
    // number to give.
    [[nodiscard]] static int NumberOn(std::string_view widget) { return std::stoi(TextOf(widget)); }
    [[nodiscard]] static GameEntity& Piece(Equip_Group group) { return PlayerEquipment(contexts(), group); }
    // For the head, the visual level is the index of the helmet worn.
    [[nodiscard]] static int WornHelmet() { return Piece(Equip_Group::Head).equip_VisualLevelI().Value; }
    [[nodiscard]] static std::vector<int> Helmets() { return *contexts().gameState.unlockedHelmets().Indexes; }
};

TEST_F(ProgressScreensTest, TheFirstLevelPaysForTheUpgradeThatTheTutorialAsksFor) {
    // An empty store is a new player: no upgrade can be bought until the first level has been won.
    ReachMenuWith("{}");
    EXPECT_FALSE(IsVisible("Buy_Arm"));
    bot->WinLevel();
    bot->Wait(1);
    EXPECT_TRUE(IsVisible("Bubble"));

    const float power = state().power;
    Press("Buy_Arm");
    EXPECT_GT(state().power, power);
    EXPECT_FALSE(IsVisible("Bubble"));

    Restart();
    EXPECT_FALSE(IsVisible("Bubble"));
    // Saved levels count from 0 and shown levels from 1, so one purchase reads "Level 2".
    EXPECT_EQ(TextOf("Level_Arm"), "Level 2");
}

// The shipped tuning keeps the offers out of reach.
TEST_F(ProgressScreensTest, UpgradesCostTheirPriceAndEveryFourthAnAdvertisement) {
    ReachMenuWith(R"({"Level_CurI": 2, "Rubies": 100})");
    // Changes the loaded config in memory, after the launch and before the first purchase.
    Content::Load<GameConfig_SObj>("config/Game")->Value._equip_Price_FreeEachN = 3;
    int coins = 100;
    for (const std::string group : {"Arm", "Shoulder", "Leg"}) {
        // The price is read before the press, because the card shows the next level's price
        // afterwards.
        coins -= NumberOn("Price_" + group);
        Press("Buy_" + group);
        EXPECT_EQ(state().coins, coins);
    }

    EXPECT_EQ(TextOf("Buy_Leg"), "Free");
    BuyForAd("Leg");
    EXPECT_EQ(TextOf("Level_Leg"), "Level 3");
    // Taken after the free upgrade, so the restart has to bring back that one as well as those
    // paid for. The coins must still be what the three purchases left.
    const float power = state().power;

    Restart();
    EXPECT_EQ(state().coins, coins);
    EXPECT_EQ(state().power, power);
    EXPECT_EQ(Piece(Equip_Group::Leg).equip_LevelI().Value, 2);
}

// No blow is perfect, no reward doubled and no mission claimed. A piece changes its look every ten levels, so a player
// who buys after most levels has changed all three by level 30, and only one who buys far faster has changed one twice.
TEST_F(ProgressScreensTest, LootPaysForAnUpgradeAfterMostLevelsAndEachWidensTheBar) {
    constexpr int kLevels = 30;
    ReachMenuWith("{}");
    int levelsWithPurchase = 0;
    std::vector<float> gains;
    for (int level = 0; level < kLevels; ++level) {
        bot->WinLevel(HitResult::Regular);
        bot->Wait(1);
        // Buys until the coins run out. The body runs at least once per level, and `first` is true
        // just for that pass, so a level with three purchases still adds one to the count.
        for (bool bought = true, first = true; bought; first = false) {
            const float power = state().power;
            bought = BuyCheapestUpgrade();
            // The first purchases add far more, and then the hero's own power still weighs.
            if (bought && level >= 9) gains.push_back(state().power / power);
            levelsWithPurchase += bought && first;
        }
    }
    // 30 * 2 / 3 = 20, so at least twenty levels must pay for something.
    EXPECT_GE(levelsWithPurchase, kLevels * 2 / 3);
    for (const Equip_Group group : {Equip_Group::Arm, Equip_Group::Shoulder, Equip_Group::Leg}) {
        EXPECT_EQ(Piece(group).equip_VisualLevelI().Value, 2) << "the look of piece " << static_cast<int>(group);
    }
    // A purchase from the tenth level on must multiply the power by 1.03 or more, as from 100 to
    // 103.
    EXPECT_THAT(gains, testing::Each(testing::Ge(1.03f)));
    // The bounds hold from both sides: upgrades have to widen the safe part of the bar, yet leave
    // a fair share of it to miss.
    EXPECT_GT(state().safeShare(), 0.55f);
    EXPECT_LT(state().safeShare(), 0.8f);
}

TEST_F(ProgressScreensTest, ACardGreysWhileTheCoinsFallShortOfItsPrice) {
    // Five levels already bought make the arm too dear for 20 coins, while the untouched leg is
    // still within reach.
    ReachMenuWith(R"({"Level_CurI": 2, "Rubies": 20, "Equip_Arm": 5})");
    const auto isGrey = [](const std::string& group) {
        return Driver::FindWidget("Buy_" + group)->object->FindChild("ForCoins")->FindChild("Short")->activeSelf();
    };
    // A price equal to the coins is not too dear: with 20 coins, a card at 20 stays bright and one
    // at 21 is grey.
    const auto greysExactlyTheTooDear = [&] {
        for (const std::string group : {"Arm", "Shoulder", "Leg"}) {
            EXPECT_EQ(isGrey(group), NumberOn("Price_" + group) > state().coins) << group;
        }
    };
    greysExactlyTheTooDear();
    EXPECT_TRUE(isGrey("Arm"));
    EXPECT_FALSE(isGrey("Leg"));

    // Paying for the leg lowers the coins and raises that card's price, so all cards must be
    // judged again.
    Press("Buy_Leg");
    greysExactlyTheTooDear();
    EXPECT_TRUE(isGrey("Leg"));

    Press("Buy_Arm");
    EXPECT_EQ(state().node, "CoinsForAd") << "a grey card still leads to more coins";
    Press("Coins_Ad");
    bot->AwaitNode("Main");
    bot->Wait(1);
    greysExactlyTheTooDear();
    EXPECT_FALSE(isGrey("Shoulder"));
}

TEST_F(ProgressScreensTest, CardsFollowTheLanguageAndSellOutWithTheCatalogue) {
    // So dear a level costs all the coins there can be.
    ReachMenuWith(R"({"Level_CurI": 2, "Rubies": 2147483647, "Equip_Arm": 287})");
    Press("Buy_Arm");
    EXPECT_FALSE(IsVisible("Buy_Arm"));
    EXPECT_EQ(CountVisible("SoldOut"), 1);

    for (const char* widget : {"Open_Settings", "Language", "Option_1"}) Press(widget);
    EXPECT_EQ(TextOf("Level_Leg"), "Уровень 1");
    // The settings are still open from the loop above, so the language list can be opened
    // directly.
    for (const char* widget : {"Language", "Option_2"}) Press(widget);
    EXPECT_EQ(TextOf("Level_Leg"), "第 1 级") << "a word for both a level bought and a level played";
    EXPECT_EQ(TextOf("Level"), "第 3 级");
}

TEST_F(ProgressScreensTest, PowerAtTheIntegerEdgeStopsAtTheLargestItCanShow) {
    ReachMenuWith(R"({"Level_CurI": 2, "Equip_Arm": 200, "Equip_Shoulder": 200, "Equip_Leg": 200})");
    // The largest int that a float holds: the hero's power is kept in one.
    const std::string largest = "2147483520";
    EXPECT_EQ(Driver::FindWidget("Power")->object->FindChild("Value")->Get<ui::Text>()->text, largest);
    EXPECT_EQ(TextOf("Gain"), "+" + largest + " Power");
}

TEST_F(ProgressScreensTest, TheBuyRoutineBlocksInputUntilItHasRefreshedItsCard) {
    ReachMenuWith(R"({"Level_CurI": 2, "Rubies": 100})");
    const Ref<Button_EquipBuy_MBeh> button = Scenes::FindFirst<Button_EquipBuy_MBeh>();
    // Starts the routine directly instead of tapping, so the check below runs before the game
    // takes another step.
    button->StartRoutine(button->Buy(contexts()));
    EXPECT_FALSE(Bot::CanClick("Buy_Arm"));
    bot->Wait(1);
    EXPECT_TRUE(Bot::CanClick("Buy_Arm"));
    // One purchase takes a piece from level 0 to 1, so 2 is the item that the refreshed card
    // offers next.
    EXPECT_EQ(button->_equipItem->LevelI, 2);
}

TEST_F(ProgressScreensTest, TheThirdLookCanBePlayedOnlyFromItsLevel) {
    // Indexes count from 0: 8 is the ninth level, where the look is still closed, and 9 is the
    // tenth, where it opens.
    for (const auto& [levelI, isOpen] : {std::pair(8, false), std::pair(9, true)}) {
        // Doubled braces stand for single ones in the format string, so 8 gives {"Level_CurI": 8}.
        ReachMenuWith(fmt::format(R"({{"Level_CurI": {}}})", levelI));
        // The first step back goes round to the third look. The second reaches a look that is open
        // at both levels.
        Press("Look_Previous");
        EXPECT_EQ(IsVisible("Start"), isOpen);
        EXPECT_EQ(IsVisible("Condition"), !isOpen);
        Press("Look_Previous");
        EXPECT_TRUE(IsVisible("Start"));
    }
}

TEST_F(ProgressScreensTest, AHelmetIsDrawnFromThePageInViewPaidForAndWorn) {
    ReachMenuWith(R"({"Rubies": 60})");
    // Grey while the coins fall short, as a card is.
    const auto isGrey = [] {
        // The child may be absent, which counts as not grey.
        const Ref<SceneObject> grey = Driver::FindWidget("Shop_Buy")->object->FindChild("Short");
        return grey && grey->activeSelf();
    };
    EXPECT_TRUE(HasNews("Open_Shop"));
    Press("Open_Shop");
    EXPECT_FALSE(isGrey());
    Press("Helmet_2");
    EXPECT_EQ(WornHelmet(), 0) << "it is locked";
    Press("Helmet_1");
    EXPECT_EQ(WornHelmet(), 1);

    Press("Page_Next");
    // Read before the draw, to show below that the next helmet costs more.
    const int price = NumberOn("Shop_Buy");
    Press("Shop_Buy");
    // Escape must not leave the shop while the roulette turns.
    driver->Press(Key::Escape);
    EXPECT_EQ(state().node, "Shop");
    EXPECT_EQ(WornHelmet(), 1) << "until the roulette ends";
    AwaitInput();
    // A page holds eight helmets, so the second one starts at index 8. A lower index would mean a
    // draw from a page out of view.
    EXPECT_GE(WornHelmet(), 8);
    EXPECT_EQ(CountVisible("Selected"), 1);
    EXPECT_GT(NumberOn("Shop_Buy"), price);
    EXPECT_TRUE(isGrey());

    // A press on the grey button must neither draw nor charge, so the coins still reflect a single
    // purchase.
    Press("Shop_Buy");
    EXPECT_EQ(state().coins, 60 - price) << "the next is too dear";
    Press("Back");
    EXPECT_FALSE(HasNews("Open_Shop"));

    const int worn = WornHelmet();
    Restart();
    EXPECT_EQ(WornHelmet(), worn);
    // Helmets 0 and 1 are owned from the start, and the drawn one is added behind them.
    EXPECT_THAT(Helmets(), ElementsAre(0, 1, worn));
}

TEST_F(ProgressScreensTest, ThePagesLastHelmetComesForAnAdvertisementAndClosesTheTill) {
    // The list is stored as a string that itself contains JSON, hence the escaped quotes. Of the
    // first page's indexes 0 to 7 just 5 is missing, so the draw can have one result.
    ReachMenuWith(R"({"UnlockedHelmets": "{\"Values\":[0,1,2,3,4,6,7]}"})");
    Press("Open_Shop");
    Press("Shop_Ad");
    AwaitInput();
    EXPECT_EQ(WornHelmet(), 5) << "nothing can be pressed before the reward is there";
    EXPECT_FALSE(IsVisible("Shop_Buy"));

    // The till is that of the page on which the shop opens, whichever that is.
    const Ref<ui::PagedScroll> pages = Scenes::FindFirst<ui::PagedScroll>();
    Press("Back");
    // Turns to the second page while the shop is closed. Its helmets are still locked, so the till
    // has to be back when the shop opens there.
    pages->GoToPage(1);
    Press("Open_Shop");
    EXPECT_TRUE(IsVisible("Shop_Buy"));
}

TEST_F(ProgressScreensTest, NothingIsSoldWhileThePagesMove) {
    ReachMenuWith(R"({"Rubies": 999})");
    Press("Open_Shop");
    // The place is noted while the pages rest, because the tap below must land there whatever the
    // button's state is.
    const Vec2 till = Driver::FindWidget("Shop_Buy")->center();
    // Click and not Press: a second's wait would let the pages come to rest before the tap.
    bot->Click("Page_Next");
    driver->Tap(till);
    EXPECT_EQ(state().coins, 999);
    bot->Wait(1);
    // The same tap now buys, which proves that the earlier one was refused for the movement and
    // did not merely miss.
    driver->Tap(till);
    EXPECT_LT(state().coins, 999);
}

TEST_F(ProgressScreensTest, AFullCollectionIsLeftInPeaceAndCanBeWornAtRandom) {
    // All sixteen helmets are owned, so even 9999 coins are no reason to call the player to the
    // shop.
    ReachMenuWith(R"({"Rubies": 9999, "UnlockedHelmets": "{\"Values\":[0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15]}"})");
    EXPECT_FALSE(HasNews("Open_Shop"));
    Press("Open_Shop");
    Press("Shop_Random");
    Restart();
    EXPECT_TRUE(contexts().gameState.isRandomHelmet().Value);
}

TEST_F(ProgressScreensTest, SavingDuringTheRouletteKeepsTheHelmetThatWasPaidFor) {
    // The first pick takes a tenth of a second.
    for (const float seconds : {0.f, 2.f}) {
        ReachMenuWith(R"({"Rubies": 60})");
        Press("Open_Shop");
        bot->Click("Shop_Buy");
        bot->Wait(seconds);
        Restart();
        EXPECT_LT(state().coins, 60);
        EXPECT_THAT(Helmets(), ElementsAre(0, 1, WornHelmet()));
    }

    ReachMenuWith(R"({"Rubies": 60})");
    Press("Open_Shop");
    Press("Shop_Buy");
    // A pause in the middle of the roulette settles the purchase early. The six seconds then let
    // the roulette run out, and the list must still hold the two starting helmets and one more.
    driver->SetPaused(true);
    driver->SetPaused(false);
    bot->Wait(6);
    EXPECT_EQ(Helmets().size(), 3) << "the roulette does not end a second time";
    EXPECT_TRUE(Bot::CanClick("Back"));
}

TEST_F(ProgressScreensTest, TheWheelPaysTheAmountUnderItsPointer) {
    ReachMenuWith("{}");
    Press("Open_Wheel");
    const std::vector<Ref<FortuneWheel_Item_MBeh>> items = Scenes::FindAll<FortuneWheel_Item_MBeh>();
    EXPECT_FALSE(items.empty());
    for (const Ref<FortuneWheel_Item_MBeh>& item : items) {
        // An icon under another wedge's object would show that wedges share one coin.
        EXPECT_TRUE(item->_icon->object().parent() == Ref<SceneObject>(item->object())) << "each wedge, its own coin";
    }
    const Vec2 pointer = Driver::FindWidget("Pointer")->center();
    std::set<int> wins;
    int coins = 0;
    for (int spin = 0; spin < 6; ++spin) {
        Press("Wheel_Spin");
        AwaitInput();
        // Finds the winning amount as a player would, by looking for the one nearest to the
        // pointer, and not by asking the wheel.
        std::vector<ui::Widget> amounts = ui::VisibleWidgets();
        std::erase_if(amounts, [](const ui::Widget& each) { return !each.name.starts_with("Amount_"); });
        const auto distance = [&](const ui::Widget& each) { return glm::distance(each.center(), pointer); };
        const ui::Widget under = std::ranges::min(amounts, {}, distance);

        // The board has to stop with the middle of a wedge under the pointer, not near an edge
        // where two amounts could be meant.
        EXPECT_NEAR(under.center().x, pointer.x, 1);
        wins.insert(std::stoi(under.text));
        coins += std::stoi(under.text);
        // The store began empty, so the coins must equal the sum of the amounts read so far.
        EXPECT_EQ(state().coins, coins);
    }
    // Six spins have to give at least three different amounts, so a wheel stuck on one or two
    // fails.
    EXPECT_GT(wins.size(), 2);
    Restart();
    EXPECT_EQ(state().coins, coins);
}

TEST_F(ProgressScreensTest, ASkippedAdvertisementLeadsBackToTheWheelWithoutASpin) {
    // Has to be set before the launch, which passes the options to the driver.
    options.ads = kits::AdEnding::Skip;
    ReachMenuWith("{}");
    Press("Open_Wheel");
    Press("Wheel_Spin");
    bot->AwaitNode("Modal");
    bot->Wait(1);
    EXPECT_EQ(TextOf("Message"), "Ad Failed");
    Press("Modal_Ok");
    EXPECT_EQ(state().node, "FortuneWheel");
    EXPECT_TRUE(Bot::CanClick("Wheel_Spin"));
    EXPECT_EQ(state().coins, 0);
}

TEST_F(ProgressScreensTest, AWheelWithTooFewAmountsSaysSoAndOffersNoSpin) {
    // Without this, Quit would fail the test for the very errors that it provokes.
    errorsExpected = true;
    ReachMenuWith("{}");
    GameConfig& config = Content::Load<GameConfig_SObj>("config/Game")->Value;
    // Takes one amount from the first list, so the wheel has fewer amounts than it needs.
    config._fortuneWheelCoins->_coins.front().Coins.pop_back();
    Press("Open_Wheel");
    EXPECT_FALSE(Bot::CanClick("Wheel_Spin"));
    EXPECT_EQ(Log::errorCount(), 1);

    Press("Back");
    // Now there is no list at all. The count runs on from the first error, hence 2 below.
    config._fortuneWheelCoins = nullptr;
    Press("Open_Wheel");
    EXPECT_FALSE(Bot::CanClick("Wheel_Spin"));
    EXPECT_EQ(Log::errorCount(), 2);
}

// The first three trophies have 2, 3 and 3 parts.
TEST_F(ProgressScreensTest, CompleteTrophiesAreCombinedInAnyOrder) {
    // Six parts fill the first trophy with 2 and the second with 3, which leaves 1 of 3 for the
    // third: one found and two missing, as checked at the end.
    ReachMenuWith(R"({"TrophiesParts": 6})");
    EXPECT_TRUE(HasNews("Open_Trophies"));
    Press("Open_Trophies");
    // Claims the second trophy while the first is still waiting, and after the restart the first
    // must still be claimable.
    Press("Page_Next");
    EXPECT_EQ(CountVisible("Found"), 3);
    Press("Trophy_Claim");
    EXPECT_TRUE(IsVisible("Story"));
    EXPECT_FALSE(IsVisible("Slot"));

    Restart();
    Press("Open_Trophies");
    EXPECT_TRUE(Bot::CanClick("Trophy_Claim"));
    Press("Page_Next");
    EXPECT_TRUE(IsVisible("Story"));
    Press("Page_Next");
    EXPECT_EQ(CountVisible("Found"), 1);
    EXPECT_EQ(CountVisible("Missing"), 2);
    EXPECT_FALSE(Bot::CanClick("Trophy_Claim"));
}

TEST_F(ProgressScreensTest, ACompletedMissionComesFirstAndPaysOnce) {
    // Two bosses complete their mission, which moves it to the front. One mega boss of two leaves
    // its mission half done: 1 / 2 = 0.5.
    ReachMenuWith(R"({"Boss_DeadCount": 2, "MegaBoss_DeadCount": 1})");
    EXPECT_TRUE(HasNews("Open_Missions"));
    Press("Open_Missions");
    EXPECT_THAT(TextsOf("Task"), ElementsAre("Kill 2 Bosses", "Complete Level 1", "Upgrade Arm Equipment 2 Times",
                                             "Kill 2 Mega Bosses"));
    EXPECT_EQ(Driver::FindWidget("Fill")->object->Get<ui::Image>()->fillAmount, 0.5f);

    const int reward = NumberOn("EarnedAmount");
    Press("Mission_Claim");
    EXPECT_EQ(state().coins, reward);
    // The claimed mission leaves the list, and the next one moves up.
    EXPECT_EQ(TextsOf("Task").front(), "Complete Level 1");

    Restart();
    EXPECT_EQ(state().coins, reward);
    EXPECT_FALSE(HasNews("Open_Missions"));
}

TEST_F(ProgressScreensTest, AnUpgradeMissionIsDoneWithTheUpgradesThatItNames) {
    // The level mission is stored as claimed, so that the arm's mission stands first.
    ReachMenuWith(
        R"({"Level_CurI": 2, "Rubies": 1000, "Mission_Level_1": "{\"IsComplete\":true,\"IsClaimed\":true}"})");
    // The first purchase shows "Level 2" and fills 1 / 2 of the bar. The second shows "Level 3",
    // fills it, and brings the claim button.
    for (const int bought : {1, 2}) {
        Press("Buy_Arm");
        EXPECT_EQ(TextOf("Level_Arm"), fmt::format("Level {}", bought + 1));
        Press("Open_Missions");
        EXPECT_EQ(TextsOf("Task").front(), "Upgrade Arm Equipment 2 Times");
        const std::vector<ui::Widget> widgets = ui::VisibleWidgets();
        // Several missions show a bar of this name, so the first in the list is taken to match the
        // first task.
        const auto fill = std::ranges::find(widgets, "Fill", &ui::Widget::name);
        EXPECT_EQ(fill->object->Get<ui::Image>()->fillAmount, bought / 2.f) << "the first mission's";
        EXPECT_EQ(IsVisible("Mission_Claim"), bought == 2);
        Press("Back");
    }
}

TEST_F(ProgressScreensTest, TheMissionScreenOutlivesItsLastMission) {
    // Progress far enough along to complete every mission, so that the loop below can claim one
    // after another until no task is left.
    ReachMenuWith(R"({"Level_CurI": 300, "Boss_DeadCount": 100, "MegaBoss_DeadCount": 100,
                      "Equip_Arm": 70, "Equip_Shoulder": 70, "Equip_Leg": 70})");
    Press("Open_Missions");
    while (IsVisible("Task")) Press("Mission_Claim");
    EXPECT_FALSE(IsVisible("Page_Next"));
    Press("Back");
    // Opened again, the screen has to build itself with no mission to show.
    Press("Open_Missions");
    EXPECT_TRUE(IsVisible("AllDone"));
}

TEST_F(ProgressScreensTest, TheMissionsButtonHearsOfACompletionUntilItIsDestroyed) {
    // The arm needs one more level for its mission of two, so the purchase below completes it
    // while the menu is open.
    ReachMenuWith(R"({"Level_CurI": 2, "Rubies": 100, "Equip_Arm": 1, "Equip_Shoulder": 2,
                      "Mission_Level_1": "{\"IsComplete\":true,\"IsClaimed\":true}"})");
    EXPECT_FALSE(HasNews("Open_Missions"));
    Press("Buy_Arm");
    EXPECT_TRUE(HasNews("Open_Missions"));

    // The button listens for completed missions. If it were still subscribed after this, news of a
    // later completion would reach a destroyed object.
    Driver::FindWidget("Open_Missions")->object->Destroy();
    Press("Buy_Shoulder");
    EXPECT_EQ(Log::errorCount(), 0);
}

// The store is read from disk while the game runs, as a kill would leave it: what was bought, claimed or won is there
// by the time the screen answers, and a price and what it buys, or a prize and what paid for it, are never apart.
TEST_F(ProgressScreensTest, WhatIsBoughtClaimedOrWonIsOnDiskAtOnce) {
    // Parses the file anew at each call, so a check never sees an older copy.
    const auto onDisk = [this] { return nlohmann::json::parse(Files::Read(folder / "prefs.json").value()); };
    const auto coinsOnDisk = [&] { return onDisk()["Rubies"].get<int>(); };
    // Lists are stored as JSON text inside a string, so they are parsed twice.
    const auto listOnDisk = [&](const char* key) {
        return nlohmann::json::parse(onDisk()[key].get<std::string>())["Values"].get<std::vector<int>>();
    };

    ReachMenuWith(R"({"Level_CurI": 2, "Rubies": 100})");
    const int price = NumberOn("Price_Arm");
    bot->Click("Buy_Arm");
    // Two steps instead of Press, whose one-second wait would hide a save that comes late.
    driver->Step(2);
    EXPECT_EQ(onDisk()["Equip_Arm"], 1);
    EXPECT_EQ(coinsOnDisk(), 100 - price);

    // Coins for an advertisement, offered by a card that the player cannot pay, and an upgrade for one.
    ReachMenuWith(R"({"Level_CurI": 2, "Rubies": 3, "Equip_Arm": 5})");
    Press("Buy_Arm");
    ASSERT_EQ(state().node, "CoinsForAd");
    bot->Click("Coins_Ad");
    // Checks the disk as soon as the coins appear, with no further step in which they could be
    // saved.
    bot->Await("the coins", [&] { return state().coins > 3; });
    EXPECT_EQ(coinsOnDisk(), state().coins);
    // The saved offer counter puts the leg's free upgrade on show at once, with no purchases
    // needed to reach it.
    ReachMenuWith(R"({"Level_CurI": 2, "Rubies": 100, "Equip_Leg": 1, "Equip_Leg_AdI": 2})");
    ASSERT_EQ(TextOf("Buy_Leg"), "Free");
    bot->Click("Buy_Leg");
    bot->Await("the upgrade", [&] { return Piece(Equip_Group::Leg).equip_LevelI().Value == 2; });
    EXPECT_EQ(onDisk()["Equip_Leg"], 2);

    ReachMenuWith(R"({"Rubies": 60})");
    Press("Open_Shop");
    Press("Page_Next");
    const int helmetPrice = NumberOn("Shop_Buy");
    Press("Shop_Buy");
    EXPECT_FALSE(Bot::CanClick("Back")) << "the roulette turns";
    // A kill at this point costs the player nothing: the coins are still there and no helmet has
    // been added. Both change on disk when the roulette ends.
    EXPECT_EQ(coinsOnDisk(), 60);
    EXPECT_THAT(listOnDisk("UnlockedHelmets"), ElementsAre(0, 1));
    AwaitInput();
    EXPECT_EQ(coinsOnDisk(), 60 - helmetPrice);
    EXPECT_THAT(listOnDisk("UnlockedHelmets"), ElementsAre(0, 1, WornHelmet()));

    ReachMenuWith("{}");
    Press("Open_Wheel");
    bot->Click("Wheel_Spin");
    // The wheel works the other way round. The advertisement has already been watched, so the
    // prize is saved before the board stops, and the coins on screen follow later.
    bot->Await("the prize on disk", [&] { return coinsOnDisk() > 0; });
    EXPECT_EQ(state().coins, 0) << "the board turns";
    const int prize = coinsOnDisk();
    AwaitInput();
    EXPECT_EQ(state().coins, prize);
    EXPECT_EQ(coinsOnDisk(), prize);

    ReachMenuWith(R"({"Boss_DeadCount": 2})");
    Press("Open_Missions");
    const int reward = NumberOn("EarnedAmount");
    bot->Click("Mission_Claim");
    driver->Step(2);
    EXPECT_EQ(coinsOnDisk(), reward);
    int claimed = 0;
    // Kept in a variable because items() refers to the object that it walks over.
    const nlohmann::json store = onDisk();
    for (const auto& [key, value] : store.items()) {
        // Missions are stored as strings under keys of their own, so the claim is found by its
        // text. Exactly one may be marked.
        if (value.is_string() && value.get<std::string>().find(R"("IsClaimed":true)") != std::string::npos) ++claimed;
    }
    EXPECT_EQ(claimed, 1);

    // Two parts complete the first trophy, whose index is 0.
    ReachMenuWith(R"({"TrophiesParts": 2})");
    Press("Open_Trophies");
    bot->Click("Trophy_Claim");
    driver->Step(2);
    EXPECT_THAT(listOnDisk("TrophiesClaimed"), ElementsAre(0));
}

TEST_F(ProgressScreensTest, CharacterTemplatesAreFoundByNameInAnyLetterCase) {
    Launch();
    // The test supplies its own two templates, so the indexes are known: Girl is 0 and Bull is 1.
    SceneObject::Create("Toys")->Add<ShopToyPrefabs>()->_values = {SceneObject::Create("Girl"),
                                                                   SceneObject::Create("Bull")};
    EXPECT_EQ(ShopToyPrefabs::Instance()->PlayerNameToIndex("bULL"), 1);
    // The beginning of a name is not a match, and an unknown name gives -1.
    EXPECT_EQ(ShopToyPrefabs::Instance()->PlayerNameToIndex("Bul"), -1);
}

using ProgressAnalyticsTest = MenusPlayTest;

TEST_F(ProgressAnalyticsTest, OnlyThePlayersOpeningsAndClosingsAreReported) {
    LaunchAtLevel(2);
    for (const auto& [opener, screen] : {std::pair("Open_Shop", "shop"), std::pair("Open_Trophies", "trophy"),
                                         std::pair("Open_Missions", "mission")}) {
        bot->Click(opener);
        bot->Wait(1);
        // Checked while the screen is open: a closing reported by now would not be the player's.
        EXPECT_EQ(Sent(fmt::format("{}_closed", screen)), 0) << screen;
        bot->Click("Back");
        bot->Wait(1);
        EXPECT_EQ(Sent(fmt::format("{}_open", screen)), 1) << screen;
        EXPECT_EQ(Sent(fmt::format("{}_closed", screen)), 1) << screen;
    }
}

TEST_F(ProgressAnalyticsTest, AHelmetIsReportedWithWhatPaidForIt) {
    LaunchAtLevel(2, R"("Rubies": 999)");
    bot->Click("Open_Shop");
    for (const auto& [button, currency] : {std::pair("Shop_Buy", "coins"), std::pair("Shop_Ad", "rewarded")}) {
        bot->Click(button);
        // Long enough for the advertisement and the roulette to end before the events are read.
        bot->Wait(10);
        std::vector<kits::AnalyticsEvent> events = kits::TakeEvents();
        std::erase_if(events, [](const kits::AnalyticsEvent& event) { return event.name != "skin_buy"; });
        // Stops the test here if the event is missing, since the next line reads the first entry.
        // The second pass also expects one, so the first purchase must not be counted again.
        ASSERT_EQ(events.size(), 1) << button;
        EXPECT_THAT(events[0].parameters, testing::Contains(testing::Pair("currency_type", currency)));
    }
}

}  // namespace
