/*
 * Turns moments of the game into named events and hands them to the social-network and metrics
 * kits. The Send_ methods all pass through Send_Standard, which adds the state of the player and
 * the session to the event's own parameters. Losing focus stamps the time, and gaining it compares
 * that stamp with the clock to decide whether Session_Increment runs. Analytics_Init_System loads
 * the counters before it starts the service, because starting may at once end the old session with
 * the loaded counts, and writes them back when the game is saved.
 */
#include "base/online/GameAnalytics.h"

#include <fmt/chrono.h>

#include "base/config/SavedValues.h"
#include "base/ids/Ids.h"
#include "base/services/HelperService.h"
#include "base/services/TimeService.h"
#include "base/startup/GameController.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/storage/Prefs.h"
#include "platform/time/Clock.h"

namespace {

constexpr int64_t kSessionTimeoutMillis = 5 * 60 * 1000;
constexpr int kAdMilestones[] = {5, 10, 20, 30, 40, 50};

// Shifts the clock by the zone's offset before counting milliseconds, so at two hours ahead of UTC
// the result is 7,200,000 greater than a plain Unix stamp. Compare it only with stamps that were
// made here.
int64_t Now() {
    const auto now = std::chrono::system_clock::now();
    const std::chrono::seconds zoneOffset(fmt::localtime(std::chrono::system_clock::to_time_t(now)).tm_gmtoff);
    return TimeExtensions::GetUnixTimestampMillis(now + zoneOffset);
}

int LevelNumber(Contexts& contexts) { return Math::SaturatingAdd(contexts.Services.Helper->GetLevelCurI(contexts), 1); }

// Any other resource is reported as arvend, so a new character needs a line of its own to be told
// apart.
const char* CharacterOf(const std::string& viewRes) {
    if (viewRes == ResIds::Res_Player_Girl) return "girl";
    if (viewRes == ResIds::Res_Player_Minotaur) return "minotaur";
    return "arvend";
}

// Gives nothing both for an empty stamp and for unreadable text, but reports only the latter. The
// caller picks the fallback: the first opening falls back to the present, the loss of focus to 0.
std::optional<int64_t> ReadTimeStamp(const char* key) {
    const std::string text = Prefs::GetString(key);
    if (text.empty()) return std::nullopt;
    const std::optional<int64_t> stamp = ParseInt64(text);
    if (!stamp) Prefs::ReportUnreadable(key, "a time stamp");
    return stamp;
}

}  // namespace

void AnalyticsService_MBeh::Init(Contexts&) {
    _social->Init();
    _metrics->SetUp();
    _attribution->Init();
    OnGainFocus();
}

// Sending

void AnalyticsService_MBeh::Send_Standard(const std::string& eventName, std::initializer_list<Param> kvs) {
    // Off the phone this returns before any parameter is built, yet callers still change their
    // counters: Send_level_start counts an attempt there too.
    if (!Engine::current().options().isPhone) return;

    // The list is a member that is filled anew for each event, so without this the previous
    // event's parameters would be sent again.
    _sendDict.clear();
    for (const Param& param : kvs) _sendDict.emplace_back(param.name, ToText(param.value));
    AddStandardParams(_sendDict);

    // An event that the social-network kit misses is logged and not queued, but the metrics kit
    // below still gets it.
    if (kits::Social& social = kits::Social::current(); social.isInitialized()) {
        social.LogAppEvent(eventName, _sendDict);
    } else {
        Log::Error("Missed the event " + eventName + ": the social-network kit is not initialised");
    }
    kits::Metrics::current().ReportEvent(eventName, _sendDict);
}

// Reads the values at the moment of sending, so a caller that changes a counter decides by its
// order whether the event carries the old or the new value. Appends without looking for
// duplicates, so an event's own parameters should not use these names.
void AnalyticsService_MBeh::AddStandardParams(kits::EventParameters& kvs) const {
    const GameEntity& player = Utils::StaticPlayer(_contexts);
    kvs.emplace_back("event_timestamp", ToText(Now()));
    kvs.emplace_back("level_number", ToText(LevelNumber(_contexts)));
    kvs.emplace_back("session_id", ToText(_contexts.analytics.session_I().Value));
    kvs.emplace_back("character", CharacterOf(player.player_ViewRes().Value));
    kvs.emplace_back("secs_in_game", ToText(_sec_InSession));
    kvs.emplace_back("coins", ToText(player.coins().Value));
}

void AnalyticsService_MBeh::SendAndLog(const std::string& eventName) {
    Log::Info("Send_" + eventName);
    Send_Standard(eventName);
}

// Sessions

void AnalyticsService_MBeh::Update() {
    // Slow motion still counts at full speed: at a time scale of 0.5, a frame of 0.02 real seconds
    // adds 0.02. At a scale of 0 nothing is added.
    if (Clock::timeScale() > 0) _sec_InSession += Clock::unscaledDeltaTime();
}

void AnalyticsService_MBeh::OnLoseFocus() { _contexts.analytics.ReplaceSession_LoseFocus_TimeStamp(Now()); }

// The limit itself counts as lapsed: with focus lost at 1,000,000, a return at 1,300,000 begins a
// new session and one at 1,299,999 continues the old. A stamp of 0, loaded when none was saved,
// has long lapsed, so a first run begins a session too.
void AnalyticsService_MBeh::OnGainFocus() {
    if (_contexts.analytics.session_LoseFocus_TimeStamp().Value <= Now() - kSessionTimeoutMillis) Session_Increment();
}

// Sends session_end before touching the counters, since its own parameters and the standard ones
// are read from them. After 120 seconds of session 3, the end carries session_id 3 and 120
// seconds; the start that follows carries 4 and 0.
void AnalyticsService_MBeh::Session_Increment() {
    AnalyticsContext& counters = _contexts.analytics;
    const int sessionI = counters.session_I().Value;
    // Number 0 means that no session has begun yet, so there is none to end.
    if (sessionI > 0) {
        Send_session_end(LevelNumber(_contexts), counters.session_Level_Attempts_Count().Value,
                         counters.session_Level_Revives_Count().Value, counters.level_Attempts_Count().Value,
                         counters.level_Revives_Count().Value);
    }

    _sec_InSession = 0;
    counters.ReplaceSession_Level_Attempts_Count(0);
    counters.ReplaceSession_Level_Revives_Count(0);
    counters.ReplaceLevel_Attempts_Count(0);
    counters.ReplaceLevel_Revives_Count(0);
    counters.ReplaceSession_I(Math::SaturatingAdd(sessionI, 1));
    Send_session_start();
}

void AnalyticsService_MBeh::Send_session_start() { Send_Standard("session_start"); }

void AnalyticsService_MBeh::Send_session_end(int stage_number, int session_attempts_count, int session_revives_count,
                                             int level_attempts_count, int level_revives_count) {
    Send_Standard("session_end", {{"stage_number", stage_number},
                                  {"session_attempts_count", session_attempts_count},
                                  {"session_revives_count", session_revives_count},
                                  {"level_attempts_count", level_attempts_count},
                                  {"level_revives_count", level_revives_count}});
}

// Advertisements

void AnalyticsService_MBeh::Send_interstitial_show() { Send_Standard("interstitial_show"); }

void AnalyticsService_MBeh::Send_interstitial_failed(const std::string& error) {
    Send_Standard("interstitial_failed", {{"error", error}});
}

void AnalyticsService_MBeh::Send_rewarded_show(const std::string& placement) {
    Send_Standard("rewarded_show", {{"placement", placement}});
}

void AnalyticsService_MBeh::Send_rewarded_failed(const std::string& placement, const std::string& error) {
    Send_Standard("rewarded_failed", {{"placement", placement}, {"error", error}});
}

void AnalyticsService_MBeh::Send_rewarded_closed(const std::string& placement) {
    Send_Standard("rewarded_closed", {{"placement", placement}});
}

void AnalyticsService_MBeh::Send_banner_show() { Send_Standard("banner_show"); }

void AnalyticsService_MBeh::Send_banner_failed(const std::string& error) {
    Send_Standard("banner_failed", {{"error", error}});
}

// Needs an exact match: 10 sends ad_performed_10, while 11 or 60 sends nothing. A count that jumps
// from 9 to 11 passes over the milestone.
void AnalyticsService_MBeh::TrySendAdPerformed(int adPerformedCount) {
    if (std::ranges::count(kAdMilestones, adPerformedCount) > 0)
        Send_Standard("ad_performed_" + ToText(adPerformedCount));
}

// Levels

void AnalyticsService_MBeh::Send_level_start() {
    // Has to run once for each attempt, because level_completed reports this counter: from 0, two
    // starts and a completion give an attempts_count of 2.
    AnalyticsContext& counters = _contexts.analytics;
    counters.ReplaceLevel_Attempts_Count(Math::SaturatingAdd(counters.level_Attempts_Count().Value, 1));
    counters.ReplaceSession_Level_Attempts_Count(Math::SaturatingAdd(counters.session_Level_Attempts_Count().Value, 1));
    Send_Standard("level_start");
}

void AnalyticsService_MBeh::Send_level_completed(int coins_plus) {
    Send_Standard("level_completed", {{"attempts_count", _contexts.analytics.level_Attempts_Count().Value},
                                      {"revives_count", _contexts.analytics.level_Revives_Count().Value},
                                      {"coins_plus", coins_plus}});
}

void AnalyticsService_MBeh::Send_level_failed(int stage_number) {
    Send_Standard("level_failed", {{"stage_number", stage_number}});
}

void AnalyticsService_MBeh::Send_level_skip(int stage_number) {
    Send_Standard("level_skip", {{"stage_number", stage_number}});
}

// Menus

void AnalyticsService_MBeh::Send_upgrade_character(int coins_minus, const std::string& upgrade_type,
                                                   int upgrade_level) {
    Send_Standard("upgrade_character",
                  {{"coins_minus", coins_minus}, {"upgrade_type", upgrade_type}, {"upgrade_level", upgrade_level}});
}

void AnalyticsService_MBeh::Send_shop_open() { SendAndLog("shop_open"); }

void AnalyticsService_MBeh::Send_shop_closed() { SendAndLog("shop_closed"); }

void AnalyticsService_MBeh::Send_skin_buy(const std::string& skin_name, int coins_minus) {
    // A negative price is treated like 0. The rewarded form leaves coins_minus out, while a price
    // of 250 is sent as coins with a coins_minus of 250.
    if (coins_minus <= 0) {
        Send_Standard("skin_buy", {{"skin_name", skin_name}, {"currency_type", "rewarded"}});
    } else {
        Send_Standard("skin_buy", {{"skin_name", skin_name}, {"currency_type", "coins"}, {"coins_minus", coins_minus}});
    }
}

void AnalyticsService_MBeh::Send_trophy_open() { SendAndLog("trophy_open"); }

void AnalyticsService_MBeh::Send_trophy_closed() { SendAndLog("trophy_closed"); }

void AnalyticsService_MBeh::Send_trophy_folded(const std::string& trophy_name) {
    Send_Standard("trophy_folded", {{"trophy_name", trophy_name}});
}

void AnalyticsService_MBeh::Send_mission_open() { SendAndLog("mission_open"); }

void AnalyticsService_MBeh::Send_mission_closed() { SendAndLog("mission_closed"); }

void AnalyticsService_MBeh::Send_mission_claimed(int coins_plus, const std::string& mission_name) {
    Send_Standard("mission_claimed", {{"coins_plus", coins_plus}, {"mission_name", mission_name}});
}

void AnalyticsService_MBeh::Send_gdpr_popup_show(const std::string& placement) {
    Send_Standard("gdpr_popup_show", {{"placement", placement}});
}

void AnalyticsService_MBeh::Send_gdpr_popup_accept() { Send_Standard("gdpr_popup_accept"); }

void AnalyticsService_MBeh::Send_gdpr_popup_ok() { Send_Standard("gdpr_popup_ok"); }

// Loading and saving

void Analytics_Init_System::Initialize() {
    GameController::OnWritePrefs().Add(this, &OnWritePrefs);

    AnalyticsContext& counters = _contexts.analytics;
    const std::string today = fmt::format("{:%Y-%m-%d}", fmt::localtime(std::time(nullptr)));
    counters.ReplaceFirstOpen_Date(Prefs::GetString(PrefIds::First_Date, today));
    counters.ReplaceFirstOpen_TimeStamp(ReadTimeStamp(PrefIds::First_TimeStamp).value_or(Now()));
    counters.ReplaceSession_LoseFocus_TimeStamp(ReadTimeStamp(PrefIds::Session_LoseFocus).value_or(0));
    counters.ReplaceSession_I(SavedValues::ReadCount(PrefIds::Session_I));
    counters.ReplaceAd_Performed_Count(SavedValues::ReadCount(PrefIds::Ad_Performed));
    counters.ReplaceSession_Level_Attempts_Count(SavedValues::ReadCount(PrefIds::Session_Attempts));
    counters.ReplaceSession_Level_Revives_Count(SavedValues::ReadCount(PrefIds::Session_Revives));
    counters.ReplaceLevel_Attempts_Count(SavedValues::ReadCount(PrefIds::Level_Attempts));
    counters.ReplaceLevel_Revives_Count(SavedValues::ReadCount(PrefIds::Level_Revives));

    // Comes last, because Init may reset the counters, and loading them afterwards would bring the
    // old counts back.
    _contexts.Services.Analytics->Init(_contexts);
}

// Uses the same keys as Initialize, so a counter added to one has to be added to the other. The
// 64-bit stamps are written as text, the form that ReadTimeStamp parses.
void Analytics_Init_System::OnWritePrefs(Contexts& contexts) {
    AnalyticsContext& counters = contexts.analytics;
    Prefs::SetString(PrefIds::First_Date, counters.firstOpen_Date().Value);
    Prefs::SetString(PrefIds::First_TimeStamp, ToText(counters.firstOpen_TimeStamp().Value));
    Prefs::SetString(PrefIds::Session_LoseFocus, ToText(counters.session_LoseFocus_TimeStamp().Value));
    Prefs::SetInt(PrefIds::Session_I, counters.session_I().Value);
    Prefs::SetInt(PrefIds::Session_Attempts, counters.session_Level_Attempts_Count().Value);
    Prefs::SetInt(PrefIds::Ad_Performed, counters.ad_Performed_Count().Value);
    Prefs::SetInt(PrefIds::Session_Revives, counters.session_Level_Revives_Count().Value);
    Prefs::SetInt(PrefIds::Level_Attempts, counters.level_Attempts_Count().Value);
    Prefs::SetInt(PrefIds::Level_Revives, counters.level_Revives_Count().Value);
}
