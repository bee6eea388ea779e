// Reports what the player does as named events with text parameters, on phones only, and divides play into sessions.
// Time stamps are milliseconds from 1970 to the local date and time.
#pragma once

#include <string>

#include "base/online/KitStartup.h"
#include "base/wiring/Entries.h"
#include "platform/core/Format.h"
#include "platform/kits/AnalyticsKits.h"
#include "schema/Contexts.h"
#include "schema/SystemBases.h"

class AnalyticsService_MBeh : public GameBehaviour, public IAnalyticsService {
public:
    Ref<SocialSdk_Init_MBeh> _social;
    Ref<AttributionSdk_Init_MBeh> _attribution;
    Ref<kits::MetricsSetup> _metrics;
    FIELDS(_social, _attribution, _metrics)

    // Starts the kits, and a new session if the last one has lapsed. The counters have to be loaded by then.
    void Init(Contexts& contexts) override;

    void Send_interstitial_show() override;
    void Send_interstitial_failed(const std::string& error) override;
    void Send_rewarded_show(const std::string& placement) override;
    void Send_rewarded_failed(const std::string& placement, const std::string& error) override;
    void Send_rewarded_closed(const std::string& placement) override;
    void Send_banner_show() override;
    void Send_banner_failed(const std::string& error) override;
    // Sends only when the count is one of the milestones.
    void TrySendAdPerformed(int adPerformedCount) override;

    // Also counts the attempt.
    void Send_level_start() override;
    void Send_level_completed(int coins_plus) override;
    void Send_level_failed(int stage_number) override;
    void Send_level_skip(int stage_number) override;

    void Send_upgrade_character(int coins_minus, const std::string& upgrade_type, int upgrade_level) override;
    void Send_shop_open() override;
    void Send_shop_closed() override;
    // A price of 0 means that it was paid for with an advertisement.
    void Send_skin_buy(const std::string& skin_name, int coins_minus) override;
    void Send_trophy_open() override;
    void Send_trophy_closed() override;
    void Send_trophy_folded(const std::string& trophy_name) override;
    void Send_mission_open() override;
    void Send_mission_closed() override;
    void Send_mission_claimed(int coins_plus, const std::string& mission_name) override;

    void Send_gdpr_popup_show(const std::string& placement) override;
    void Send_gdpr_popup_accept() override;
    void Send_gdpr_popup_ok() override;

    void Send_session_start();
    void Send_session_end(int stage_number, int session_attempts_count, int session_revives_count,
                          int level_attempts_count, int level_revives_count);

    // One of an event's own parameters.
    struct Param {
        std::string_view name;
        FormatArgument value;
    };
    void Send_Standard(const std::string& eventName, std::initializer_list<Param> kvs = {});
    void AddStandardParams(kits::EventParameters& kvs) const;

    // Coming back after five minutes or more ends the session and begins the next.
    void OnGainFocus();
    void OnLoseFocus();
    void Session_Increment();

protected:
    // The controller hears of both later, so its save holds the new stamp.
    void OnPause(bool paused) override { paused ? OnLoseFocus() : OnGainFocus(); }
    void OnQuit() override { OnLoseFocus(); }

private:
    void Update() override;
    void SendAndLog(const std::string& eventName);

    Contexts& _contexts = RunningGame();
    kits::EventParameters _sendDict;
    float _sec_InSession = 0;  // Real time, without pauses.
};

// Loads the counters at start and then starts the service; saves them with the game.
struct Analytics_Init_System : PlainSystem {
    using PlainSystem::PlainSystem;
    void Initialize() override;
    static void OnWritePrefs(Contexts& contexts);
};
