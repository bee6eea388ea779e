/*
 * Buys upgrades by the game's own command and checks prices, levels, advertisement offers and
 * saved keys. The fixture is itself the listener for results: Buy sends the command and steps
 * until the callback has filled in the result. BootWithCoins registers that listener, so it has to
 * run before Buy.
 */
#include "fight/EntityLookups.h"
#include "fight/FlowTest.h"
#include "meta/Upgrades.h"
#include "platform/kits/Advertising.h"

namespace {

using enum Equip_Group;
using testing::ElementsAre;

struct Upgrades : FlowTest, Object, IAnyEquip_Buy_ResultListener {
    void BootWithCoins(int amount) {
        Prefs::SetInt("Rubies", amount);
        Boot();
        // Added after Boot so that the listener sits in the contexts of the game just started.
        contexts().cmd.CreateEntity().AddAnyEquip_Buy_ResultListener(this);
    }

    // Waits for the result, which an advertisement puts off.
    bool Buy(Equip_Group group) {
        // Cleared first, or the wait would end at once with the result of the purchase before. If
        // no result comes, the expectation fails and the purchase counts as refused.
        result.reset();
        commands().Equip_Buy(contexts(), group);
        EXPECT_TRUE(StepUntil([this] { return result.has_value(); }));
        return result.value_or(false);
    }
    void OnAnyEquip_Buy_Result(CmdEntity&, Equip_Group, bool isSuccess) override { result = isSuccess; }

    static int level(Equip_Group group) { return PlayerEquipment(contexts(), group).equip_LevelI().Value; }
    static int offer(Equip_Group group) { return PlayerEquipment(contexts(), group).equip_AdI().Value; }
    static int counter() { return state().equip_AdBuyCounter().Value; }

    std::optional<bool> result;
};

TEST_F(Upgrades, ExactlyEnoughCoinsBuyALevelAndTooFewChangeNothing) {
    BootWithCoins(5);
    const float power = staticPlayer().power().Value;
    std::vector<std::string> events;
    // The handler holds a reference to the local list, so it must be removed before the test
    // returns.
    ui::eventSent().Add(this, [&](const std::string& name) { events.push_back(name); });

    EXPECT_TRUE(Buy(Shoulder));
    // The first level cost all 5 coins. The refusal must leave level and purchase counter at 1 and
    // raise the event that offers coins for an advertisement.
    EXPECT_FALSE(Buy(Shoulder));

    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(level(Shoulder), 1);
    EXPECT_EQ(counter(), 1);
    EXPECT_EQ(staticPlayer().power().Value, power + config()._equip_Power_Base);
    EXPECT_THAT(TakeReported("upgrade_character"), OnceWith("upgrade_type", "shoulder"));
    EXPECT_THAT(events, ElementsAre("CoinsForAd_Show"));
    ui::eventSent().Remove(this);
}

TEST_F(Upgrades, EveryThirdPurchaseMakesAnOfferThatStandsUntilAnAdvertisementIsWatched) {
    BootWithCoins(100);
    for (const Equip_Group group : {Arm, Shoulder, Arm, Shoulder, Leg, Leg}) ASSERT_TRUE(Buy(group));
    // A first level costs 5 and a second one 6. Each of the three groups is bought twice, which
    // leaves 100 - 15 - 18 = 67.
    EXPECT_EQ(coins(), 100 - 3 * 5 - 3 * 6);
    // The third purchase was Arm and the sixth Leg. Each brought its group to level 2 and left an
    // offer of 3, the next level, and each set the counter back to 0.
    EXPECT_THAT((std::vector{offer(Arm), offer(Shoulder), offer(Leg), counter()}), ElementsAre(3, 0, 3, 0));
    // Brings the counter to 1, so that its reset by a watched advertisement can be seen.
    ASSERT_TRUE(Buy(Shoulder));
    const int balance = coins();

    // An advertisement that ends without a reward still delivers a result, but a failed one:
    // level, offer and counter stay as they were.
    for (const kits::AdEnding ending : {kits::AdEnding::Skip, kits::AdEnding::Fail, kits::AdEnding::None}) {
        kits::SetAdEnding(ending);
        EXPECT_FALSE(Buy(Arm));
        EXPECT_THAT((std::vector{level(Arm), offer(Arm), counter()}), ElementsAre(2, 3, 1));
    }

    kits::SetAdEnding(kits::AdEnding::Reward);
    StepSeconds(1);
    EXPECT_TRUE(Buy(Arm));
    // The reward raises Arm to 3 without touching the coins. It also clears Leg's offer and the
    // counter, not just the offer that was taken up.
    EXPECT_THAT((std::vector{level(Arm), offer(Arm), offer(Leg), counter()}), ElementsAre(3, 0, 0, 0));
    EXPECT_EQ(coins(), balance);
}

TEST_F(Upgrades, EachSavedKeyFindsItsPlaceAndIsWrittenBack) {
    // The values of the levels, offers and counter all differ, so two keys mixed up would show.
    const std::pair<const char*, int> saved[] = {
        {"Equip_Arm", 4},          {"Equip_Shoulder", 7}, {"Equip_Leg", 11},         {"Equip_Arm_AdI", 5},
        {"Equip_Shoulder_AdI", 8}, {"Equip_Leg_AdI", 12}, {"Equip_AdBuyCounter", 2}, {"Tut_Equip_Finished", 1},
    };
    for (const auto& [key, value] : saved) Prefs::SetInt(key, value);
    Boot();
    EXPECT_THAT(
        (std::vector{level(Arm), level(Shoulder), level(Leg), offer(Arm), offer(Shoulder), offer(Leg), counter()}),
        ElementsAre(4, 7, 11, 5, 8, 12, 2));
    EXPECT_TRUE(contexts().tut.isTut_Equip_Finished());

    // With the store emptied under the running game, whatever is found after the restart was
    // written from the game's own state.
    Prefs::DeleteAll();
    Restart();
    for (const auto& [key, value] : saved) EXPECT_EQ(Prefs::GetInt(key), value) << key;
}

TEST_F(Upgrades, ADamagedLevelCountsAsNothingBought) {
    // A negative number and a text both have to read as level 0.
    Prefs::SetInt("Equip_Arm", -4);
    Prefs::SetString("Equip_Leg", "many");
    Boot();
    EXPECT_THAT((std::vector{level(Arm), level(Leg)}), ElementsAre(0, 0));
}

}  // namespace
