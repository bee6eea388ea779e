/*
 * Runs advertising shows with a scripted ending and checks the exact order of the events they
 * raise. The fixture starts the kit anew with the chosen ending and turns each event into a word
 * in one list, which the tests take and compare. Events arrive during later steps and not inside
 * the call that asks for a show, so a step has to come between the call and the check.
 */
#include "platform/kits/Advertising.h"
#include "platform/kits/Overlay.h"
#include "platform/time/Clock.h"
#include "platform/ui/InterfaceTest.h"
#include "platform/ui/Widgets.h"

using kits::AdEnding;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Names = std::vector<std::string>;

struct AdvertisingTest : InterfaceTest {
    void Start(AdEnding ending) {
        // The restart comes first, so that the listeners below join a new kit and do not hear an
        // event twice. With the time scale at 0 the shows have to run without game time.
        Restart();
        Clock::SetTimeScale(0);
        ads().Start("", {"rewardedvideo", "banner", "interstitial"});
        kits::SetAdEnding(ending);

        kits::AdEvents& events = ads().events;
        events.rewardedAvailabilityChanged.Add([this](bool is) { _heard.push_back(is ? "available" : "unavailable"); });
        Listen(events.rewardedEnded, "ended");
        Listen(events.rewardGranted, "reward");
        Listen(events.rewardedClosed, "closed");
        Listen(events.rewardedShowFailed, "failed");
        Listen(events.interstitialShowSucceeded, "shown");
        Listen(events.interstitialClosed, "closed");
        Listen(events.interstitialShowFailed, "failed");
        Listen(events.bannerLoaded, "banner");
        Listen(events.bannerLoadFailed, "no banner");
        ads().LoadInterstitial();
        Step();
    }

    template <class... Arguments>
    void Listen(Event<Arguments...>& event, const char* name) {
        event.Add([this, name](Arguments...) { _heard.push_back(name); });
    }
    // Taking empties the list, so the next check sees just what came after. Start does not empty
    // it.
    Names Heard() { return std::exchange(_heard, {}); }
    static kits::Advertising& ads() { return kits::Advertising::current(); }

private:
    Names _heard;
};

TEST_F(AdvertisingTest, EveryScriptedShowEndsInOneClosedOrFailedEvent) {
    const struct {
        AdEnding ending;
        Names rewarded;
        Names interstitial;
    } cases[] = {
        {AdEnding::Reward, {"available", "ended", "reward", "closed"}, {"shown", "closed"}},
        {AdEnding::Skip, {"available", "closed"}, {"shown", "closed"}},
        {AdEnding::Fail, {"available", "failed"}, {"failed"}},
        {AdEnding::None, {"unavailable", "failed"}, {"failed"}},
    };
    for (const auto& [ending, rewarded, interstitial] : cases) {
        SCOPED_TRACE(static_cast<int>(ending));
        Start(ending);
        ads().ShowRewardedVideo();
        StepSeconds(4);
        EXPECT_EQ(Heard(), rewarded);
        // This needs no load of its own, because Start has loaded one interstitial for each case.
        ads().ShowInterstitial();
        StepSeconds(4);
        EXPECT_EQ(Heard(), interstitial);
        EXPECT_THAT(ui::VisibleWidgets(), IsEmpty());
    }
}

TEST_F(AdvertisingTest, ThePlayerIsRewardedOnlyAfterTheCountdownEvenWhileInputIsBlocked) {
    Start(AdEnding::ByPlayer);
    Spawn(R"({"name": "Blocker", "components": [
        {"type": "Canvas", "sortingOrder": 1000}, {"type": "Image"}, {"type": "BackKeyCatcher"}]})");
    Heard();

    ads().ShowRewardedVideo();
    // At 2.8 seconds the countdown still runs, so a skip closes the ad with no reward. After 10
    // seconds the reward has come, and the ad stays until the player closes it.
    StepSeconds(2.8f);
    Click("Ad_Skip");
    Step();
    EXPECT_THAT(Heard(), ElementsAre("closed"));

    ads().ShowRewardedVideo();
    StepSeconds(10);
    EXPECT_THAT(Heard(), ElementsAre("ended", "reward"));
    Press(Key::Escape);
    Step();
    EXPECT_THAT(Heard(), ElementsAre("closed"));
}

TEST_F(AdvertisingTest, AShowFailsWhileAnotherRunsOrWithoutANewLoad) {
    Start(AdEnding::Skip);
    Heard();
    ads().ShowInterstitial();
    ads().ShowRewardedVideo();
    EXPECT_THAT(Heard(), IsEmpty());
    StepSeconds(1);
    ads().ShowInterstitial();
    Step();
    // The first "failed" is the rewarded show asked for while the interstitial ran. The last is
    // the second interstitial, since the first had used up the load.
    EXPECT_THAT(Heard(), ElementsAre("shown", "failed", "closed", "failed"));
}

TEST_F(AdvertisingTest, TheBannerShowsOnlyWhenLoadedAndWanted) {
    Start(AdEnding::ByPlayer);
    kits::SetLanguage("ru");
    ads().DisplayBanner();
    EXPECT_THAT(ui::VisibleWidgets(), IsEmpty());
    ads().LoadBanner();
    // Loading twice must still leave one banner on the screen, and the load after HideBanner must
    // not bring it back.
    ads().LoadBanner();
    Step();
    EXPECT_THAT(ui::VisibleWidgets(), testing::Contains(testing::Field(&ui::Widget::text, "Реклама")).Times(1));
    ads().HideBanner();
    ads().LoadBanner();
    Step();
    EXPECT_THAT(ui::VisibleWidgets(), IsEmpty());

    Start(AdEnding::None);
    Heard();
    ads().LoadBanner();
    Step();
    EXPECT_THAT(Heard(), ElementsAre("no banner"));
}

}  // namespace
