// The game's one door to the advertising kit. While an advertisement covers the game, game time stands still and all
// sound is muted.
#pragma once

#include <functional>
#include <string>

#include "base/wiring/Entries.h"
#include "platform/core/Event.h"
#include "platform/scene/Behaviour.h"
#include "schema/Contexts.h"
#include "schema/Services.h"

namespace engine::kits {
struct AdError;
}  // namespace engine::kits

class AdService_MBeh : public GameBehaviour, public IAdService {
public:
    // The reasons for which it mutes the sound.
    static constexpr char Rewarded[] = "Rewarded";
    static constexpr char Interstitial[] = "Interstitial";

    [[nodiscard]] static std::string AdSdkAppKey();

    bool IsLog() const override { return _isLog; }
    void IsLog(bool value) override { _isLog = value; }

    // Ends in exactly one of onSuccess and onFail, either of which may be empty; leaving early is a failure, so onSkip
    // is never called. The interface takes no input until then, and a second request fails at once. In the editor a
    // request succeeds at once, unless Shift is held.
    void Rewarded_Show(const std::string& placement, std::function<void()> onSuccess, std::function<void()> onFail,
                       std::function<void()> onSkip) override;
    bool Rewarded_IsAvailable() const override;

    bool Interstitial_IsReady() const override;
    void Interstitial_Show() override;
    void Interstitial_Load() override;

    void Banner_Show() override;
    void Banner_Hide() override;
    void Banner_Load() override;
    void Banner_Destroy();

    void InitAds();
    void AdPauseGame(bool isPause, const std::string& reason);

protected:
    void OnCreate() override;
    void OnPause(bool paused) override;

private:
    Contexts& _contexts = RunningGame();
    // A kit may call from threads of its own, so each of its events is queued and handled on the main thread.
    template <class... Args>
    void Listen(Event<Args...>& event, void (AdService_MBeh::*handler)(Args...));

    void OnInterstitialAdReadyEvent() { Trace("OnInterstitialAdReadyEvent"); }
    void OnInterstitialAdLoadFailedEvent(const kits::AdError& error);
    void OnInterstitialAdShowSucceededEvent();
    void OnInterstitialAdShowFailedEvent(const kits::AdError& error);
    void OnInterstitialAdClickedEvent() { Trace("OnInterstitialAdClickedEvent"); }
    void OnInterstitialAdOpenedEvent() { Trace("OnInterstitialAdOpenedEvent"); }
    void OnInterstitialAdClosedEvent();

    void OnRewardedVideoAdOpenedEvent() { Trace("OnRewardedVideoAdOpenedEvent"); }
    void OnRewardedVideoAdClosedEvent();
    void OnRewardedVideoAvailabilityChangedEvent(bool isAvailable);
    void OnRewardedVideoAdStartedEvent() { Trace("OnRewardedVideoAdStartedEvent"); }
    void OnRewardedVideoAdEndedEvent();
    void OnRewardedVideoAdRewardedEvent(const std::string& kitPlacement);
    void OnRewardedVideoAdShowFailedEvent(const kits::AdError& error);

    void OnBannerAdLoadedEvent();
    void OnBannerAdLoadFailedEvent(const kits::AdError& error);
    void OnBannerAdClickedEvent() {}

    void FinishClosedVideo();
    void AnswerRequest(bool isSuccess);
    void CountPerformedAd();
    void Trace(const std::string& line) const;

    bool _isLog = false;
    bool _banner_isDisplayed = false;

    bool _rewarded_IsPending = false;
    bool _rewarded_Result_Success = false;
    std::string _rewarded_LastShowPlacement;
    std::function<void()> _rewarded_Success;
    std::function<void()> _rewarded_Fail;
    RoutineHandle _rewarded_Closing;
};
