/*
 * Tests the path of an advertisement request: the service pauses the clock, mutes the music and
 * blocks input, the kit reports how the video ended, and one of the callbacks answers. On the
 * phone setup a test picks the ending beforehand, steps through the video and then compares the
 * answers or the captured analytics events. The answer comes a moment after the closing, and two
 * tests work inside that gap.
 */
#include "base/online/Ads.h"

#include "platform/audio/AudioMixer.h"
#include "platform/kits/Advertising.h"
#include "platform/kits/AnalyticsKits.h"
#include "platform/scene/Input.h"
#include "platform/time/Clock.h"
#include "platform/ui/Navigation.h"
#include "platform/ui/Presses.h"
#include "support/GameTest.h"

using kits::AdEnding;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

struct AdsTest : GameTest {
    // The phone option is set before the restart so that the game starts with it, and the capture
    // starts last so that events from booting are not counted.
    AdsTest() {
        options.isPhone = true;
        Restart();
        Boot();
        kits::StartEventCapture();
    }

    void Request(const std::string& name) {
        // The suffix records whether the overlay still covered the screen when the callback ran,
        // so a plain answer also proves that input was free again.
        const auto answer = [this, name](const char* outcome) {
            return [this, name, outcome] { answers.push_back(name + outcome + (IsBlocked() ? " while blocked" : "")); };
        };
        registry().Ad->Rewarded_Show(name, answer(" paid"), answer(" failed"), answer(" skipped"));
    }

    static bool IsBlocked() {
        const Ref<SceneObject> top = ui::Raycast({200, 400});
        return top && top->name == "InputBlocker_Overlay";
    }
    static bool IsMuted() { return Content::Load<AudioMixer>("mixers/Main")->GetFloat("Music_Volume") < 0; }

    static std::vector<std::string> TakeEventNames() {
        std::vector<std::string> names;
        for (const kits::AnalyticsEvent& event : kits::TakeEvents()) names.push_back(event.name);
        return names;
    }

    std::vector<std::string> answers;
};

TEST_F(AdsTest, ARequestIsAnsweredOnceAndLeavesTheGameRunning) {
    const struct {
        AdEnding ending;
        std::string answer;
        std::vector<std::string> events;
    } cases[] = {
        {AdEnding::Reward, "Revive paid", {"rewarded_show", "rewarded_closed"}},
        {AdEnding::Skip, "Revive failed", {"rewarded_show", "rewarded_closed"}},
        {AdEnding::Fail, "Revive failed", {"rewarded_show", "rewarded_failed"}},
        {AdEnding::None, "Revive failed", {}},
    };
    // With no ad at all the game is not paused or muted and no event is sent, but the request is
    // still answered. A skipped video closes normally and is answered as failed.
    for (const auto& [ending, answer, events] : cases) {
        SCOPED_TRACE(static_cast<int>(ending));
        kits::SetAdEnding(ending);
        answers.clear();

        Request("Revive");
        const bool isShown = ending != AdEnding::None;
        EXPECT_EQ(Clock::timeScale(), isShown ? 0 : 1);
        EXPECT_EQ(IsMuted(), isShown);

        StepSeconds(5);
        EXPECT_THAT(answers, ElementsAre(answer));
        EXPECT_THAT(TakeEventNames(), ElementsAreArray(events));
        EXPECT_EQ(state().ad_Reward_Available().Value, isShown);
        EXPECT_EQ(Clock::timeScale(), 1);
        EXPECT_FALSE(IsMuted());
    }
    // Of the four requests only the rewarded one counts as performed.
    EXPECT_EQ(contexts().analytics.ad_Performed_Count().Value, 1);
}

TEST_F(AdsTest, NothingDoneAfterTheVideoClosesCanLoseItsReward) {
    const Ref<ui::GraphController> graph = Spawn(R"({"name": "Graph", "components": [{
        "type": "GraphController", "startNode": "Offer", "nodes": {"Offer": {"back": "Left"}, "Left": {}}}]})")
                                               ->Get<ui::GraphController>();
    bool hasClosed = false;
    kits::Advertising::current().events.rewardedClosed.Add([&] { hasClosed = true; });
    kits::SetAdEnding(AdEnding::Reward);
    Request("First");
    ASSERT_TRUE(StepUntil([&] { return hasClosed; }));
    StepSeconds(0.25f);

    // A quarter of a second after the closing the answer is still held back. Escape would move the
    // graph to Left if input were free, and a second request fails at once while the first keeps
    // its reward.
    EXPECT_TRUE(IsBlocked());
    Input::PushKey(Key::Escape, true);
    Step();
    EXPECT_EQ(graph->currentNode(), "Offer");
    Request("Second");
    EXPECT_THAT(answers, ElementsAre("Second failed while blocked"));

    StepSeconds(0.5f);
    EXPECT_THAT(answers, ElementsAre("Second failed while blocked", "First paid"));
    EXPECT_EQ(Clock::timeScale(), 1);
}

TEST_F(AdsTest, ARewardThatComesJustAfterTheClosingCounts) {
    kits::SetAdEnding(AdEnding::Skip);
    kits::AdEvents& events = kits::Advertising::current().events;
    bool hasClosed = false;
    events.rewardedClosed.Add([&] { hasClosed = true; });
    Request("Late");
    ASSERT_TRUE(StepUntil([&] { return hasClosed; }));
    StepSeconds(0.25f);
    // The reward arrives after the closing but before the held answer is given, which turns the
    // failure of a skipped video into a payment.
    events.rewardGranted.Raise("default");
    StepSeconds(0.5f);
    EXPECT_THAT(answers, ElementsAre("Late paid"));
}

TEST_F(AdsTest, AnInterstitialUnpausesWhetherItShowsOrNot) {
    kits::SetAdEnding(AdEnding::Reward);
    contexts().analytics.ReplaceAd_Performed_Count(4);
    // The one loaded at start serves only the first.
    for (int i = 0; i < 2; ++i) {
        registry().Ad->Interstitial_Show();
        EXPECT_EQ(Clock::timeScale(), 0);
        StepSeconds(5);
        EXPECT_EQ(Clock::timeScale(), 1);
    }
    // Only the shown interstitial raises the count, 4 + 1 = 5; the second one fails and still
    // unpauses.
    EXPECT_THAT(TakeEventNames(), ElementsAre("ad_performed_5", "interstitial_show", "interstitial_failed"));
}

TEST_F(AdsTest, TheEditorAnswersAtOnce) {
    options.isEditor = true;
    Reboot();
    kits::StartEventCapture();
    Request("Plain");
    // Holding Shift makes the editor answer with a failure; the Step lets the key register before
    // the request.
    Input::PushKey(Key::Shift, true);
    Step();
    Request("Shift");
    EXPECT_THAT(answers, ElementsAre("Plain paid", "Shift failed"));
    EXPECT_THAT(TakeEventNames(), IsEmpty());
}

}  // namespace
