/*
 * Plays the game's analytics against a captured list of events and checks the names, the
 * parameters and the session counters. The fixture turns the phone option on, because off phones
 * the counters still run but no event goes out. Tests then call the Send methods or leave the game
 * and come back, and take what was captured. The session lives in the analytics context and,
 * between runs, in Prefs.
 */
#include "base/online/GameAnalytics.h"

#include "platform/core/Log.h"
#include "platform/storage/Prefs.h"
#include "platform/time/Clock.h"
#include "support/GameTest.h"

using testing::_;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

namespace {

struct AnalyticsTest : GameTest {
    AnalyticsTest() {
        // The option is set before Restart so that the new run sees it. Capture is started after
        // the restart, as it also is wherever a test restarts the game itself.
        options.isPhone = true;
        Restart();
        kits::StartEventCapture();
    }

    static AnalyticsContext& counters() { return contexts().analytics; }

    void LeaveFor(int seconds) {
        engine->SetPaused(true);
        Step();
        // Instead of waiting, the stored moment of leaving is moved back. It is in milliseconds,
        // so 200 seconds take off 200000. This has to come after the paused step, which stamps the
        // real time, and before resuming, which reads it.
        counters().ReplaceSession_LoseFocus_TimeStamp(counters().session_LoseFocus_TimeStamp().Value - seconds * 1000);
        engine->SetPaused(false);
        Step();
    }
};

TEST_F(AnalyticsTest, AnEventCarriesItsOwnParametersAndThenTheStandardOnes) {
    Prefs::SetInt(PrefIds::Rubies, 70);
    Prefs::SetInt(PrefIds::PlayerResI, 1);
    LoadManager();
    registry().Analytics->Send_skin_buy("Horns", 150);
    // A price of 0 marks a skin that was not paid for in coins: its currency is "rewarded", and it
    // has eight parameters where the purchase for 150 has nine.
    registry().Analytics->Send_skin_buy("Horns", 0);

    const std::vector<kits::AnalyticsEvent> events = kits::TakeEvents();
    // LoadManager opens the session, so its event comes before the two purchases.
    ASSERT_THAT(events, SizeIs(3));
    EXPECT_EQ(events[0].name, "session_start");
    EXPECT_THAT(events[1].parameters,
                ElementsAre(Pair("skin_name", "Horns"), Pair("currency_type", "coins"), Pair("coins_minus", "150"),
                            Pair("event_timestamp", _), Pair("level_number", "1"), Pair("session_id", "1"),
                            Pair("character", "girl"), Pair("secs_in_game", "0"), Pair("coins", "70")));
    EXPECT_THAT(events[2].parameters, Contains(Pair("currency_type", "rewarded")));
    EXPECT_THAT(events[2].parameters, SizeIs(8));
}

TEST_F(AnalyticsTest, OffPhonesAttemptsAreCountedButNothingIsSent) {
    options.isPhone = false;
    Restart();
    kits::StartEventCapture();
    LoadManager();
    registry().Analytics->Send_level_start();
    EXPECT_EQ(counters().level_Attempts_Count().Value, 1);
    EXPECT_THAT(kits::TakeEvents(), IsEmpty());
}

TEST_F(AnalyticsTest, ASessionOutlastsAShortAbsenceAndARestartButNotFiveMinutes) {
    Boot();
    registry().Analytics->Send_level_start();
    const int64_t firstOpen = counters().firstOpen_TimeStamp().Value;
    Reboot();
    kits::StartEventCapture();
    // The session is still the first one after a reboot and 200 seconds away, and no event is
    // sent.
    LeaveFor(200);
    EXPECT_EQ(counters().session_I().Value, 1);
    EXPECT_EQ(counters().firstOpen_TimeStamp().Value, firstOpen);
    EXPECT_THAT(kits::TakeEvents(), IsEmpty());

    // The pause stamps a new time, so this absence is not added to the 200 seconds before. Three
    // hundred seconds are enough to close session 1, whose one attempt goes out with session_end,
    // and to open session 2 with its attempts back at 0.
    LeaveFor(300);
    const std::vector<kits::AnalyticsEvent> events = kits::TakeEvents();
    ASSERT_THAT(events, SizeIs(2));
    EXPECT_EQ(events[0].name, "session_end");
    EXPECT_THAT(events[0].parameters, Contains(Pair("session_attempts_count", "1")));
    EXPECT_THAT(events[1].parameters, Contains(Pair("session_id", "2")));
    EXPECT_EQ(counters().level_Attempts_Count().Value, 0);
}

TEST_F(AnalyticsTest, APauseSavesItsOwnTimeStamp) {
    Boot();
    engine->SetPaused(true);
    Step();
    EXPECT_GE(ParseInt64(Prefs::GetString(PrefIds::Session_LoseFocus)), counters().firstOpen_TimeStamp().Value);
}

TEST_F(AnalyticsTest, DamagedTimeStampsAreReadAsAbsent) {
    Prefs::SetString(PrefIds::First_TimeStamp, "yesterday");
    // This number has twenty digits and does not fit into 64 bits, while the other text has no
    // number in it. Each gives one warning.
    Prefs::SetString(PrefIds::Session_LoseFocus, "99999999999999999999");
    Boot();
    EXPECT_THAT(Log::TakeLines(), testing::Contains(testing::StartsWith("warning: ")).Times(2));
    EXPECT_GT(counters().firstOpen_TimeStamp().Value, 0);
    EXPECT_EQ(counters().session_I().Value, 1);
}

TEST_F(AnalyticsTest, SecondsInGameAreRealTimeWithoutPauses) {
    // Changes the scale after the frame's times are fixed and before the service reads them, as a fight does.
    float scale = 1;
    engine->On(Phase::Update, [&scale] { Clock::SetTimeScale(scale); });
    LoadManager();
    for (const float next : {1.f, 0.01f, 0.f, 1.f}) {
        scale = next;
        StepSeconds(1);
    }
    registry().Analytics->Send_banner_show();
    const kits::EventParameters parameters = kits::TakeEvents().back().parameters;
    // Of the four seconds, the one at scale 0 does not count and the one at 0.01 counts in full,
    // which makes 3. Scaled time would give 2.01.
    EXPECT_NEAR(std::stof(std::map(parameters.begin(), parameters.end()).at("secs_in_game")), 3, 0.05);
}

}  // namespace
