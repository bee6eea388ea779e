/*
 * Runs rewarded videos, interstitials and the banner through the advertising kit. OnCreate starts
 * the kit, connects its events and publishes the object as the ad service. A rewarded request
 * blocks input, pauses the game and stays pending until a close or a failed show leads to
 * AnswerRequest, which picks the caller's success or failure callback. Interstitials pause and
 * resume the game without a callback, and the banner follows a displayed flag.
 */
#include "base/online/Ads.h"

#include "base/online/AdIds.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/kits/Advertising.h"
#include "platform/scene/Input.h"
#include "platform/time/Dispatcher.h"
#include "platform/time/Scheduler.h"
#include "schema/Contexts.h"

namespace {

// For the pause and for the input block.
constexpr char kReason[] = "AdService_MBeh";
// A kit may grant the reward shortly after the video has closed.
constexpr float kLateRewardRealSeconds = 0.5f;

kits::Advertising& Kit() { return kits::Advertising::current(); }

bool IsEditor() { return Engine::current().options().isEditor; }

void CallIfSet(const std::function<void()>& callback) {
    if (callback) callback();
}

}  // namespace

// Only an iPhone has a key of its own, and the engine does not run on one.
std::string AdService_MBeh::AdSdkAppKey() { return AdIds::AdKeyAndroid(); }

void AdService_MBeh::OnCreate() {
    InitAds();
    _contexts.Services.Ad = this;
}

void AdService_MBeh::OnPause(bool paused) { Kit().OnApplicationPause(paused); }

// Queues the handler instead of running it inside the kit's callback. The arguments are captured
// by value, because a referenced string or error could be gone when the queue runs, and self is
// tested then, as the object may be gone too.
template <class... Args>
void AdService_MBeh::Listen(Event<Args...>& event, void (AdService_MBeh::*handler)(Args...)) {
    event.Add(this, [self = Ref(this), handler](Args... args) {
        Dispatcher::Enqueue([self, handler, args...] {
            if (self) ((*self).*handler)(args...);
        });
    });
}

void AdService_MBeh::InitAds() {
    Kit().Start(AdSdkAppKey(), {kits::AdUnit::kRewardedVideo, kits::AdUnit::kBanner, kits::AdUnit::kInterstitial});

    kits::AdEvents& events = Kit().events;
    Listen(events.interstitialReady, &AdService_MBeh::OnInterstitialAdReadyEvent);
    Listen(events.interstitialLoadFailed, &AdService_MBeh::OnInterstitialAdLoadFailedEvent);
    Listen(events.interstitialShowSucceeded, &AdService_MBeh::OnInterstitialAdShowSucceededEvent);
    Listen(events.interstitialShowFailed, &AdService_MBeh::OnInterstitialAdShowFailedEvent);
    Listen(events.interstitialClicked, &AdService_MBeh::OnInterstitialAdClickedEvent);
    Listen(events.interstitialOpened, &AdService_MBeh::OnInterstitialAdOpenedEvent);
    Listen(events.interstitialClosed, &AdService_MBeh::OnInterstitialAdClosedEvent);
    Listen(events.rewardedOpened, &AdService_MBeh::OnRewardedVideoAdOpenedEvent);
    Listen(events.rewardedClosed, &AdService_MBeh::OnRewardedVideoAdClosedEvent);
    Listen(events.rewardedAvailabilityChanged, &AdService_MBeh::OnRewardedVideoAvailabilityChangedEvent);
    Listen(events.rewardedStarted, &AdService_MBeh::OnRewardedVideoAdStartedEvent);
    Listen(events.rewardedEnded, &AdService_MBeh::OnRewardedVideoAdEndedEvent);
    Listen(events.rewardGranted, &AdService_MBeh::OnRewardedVideoAdRewardedEvent);
    Listen(events.rewardedShowFailed, &AdService_MBeh::OnRewardedVideoAdShowFailedEvent);
    Listen(events.bannerLoaded, &AdService_MBeh::OnBannerAdLoadedEvent);
    Listen(events.bannerLoadFailed, &AdService_MBeh::OnBannerAdLoadFailedEvent);
    // Added directly, so this handler runs inside the kit's event and not from the queue.
    events.bannerClicked.Add(this, [this] { OnBannerAdClickedEvent(); });

    Kit().LoadInterstitial();
    Kit().TrackNetworkState(true);
}

void AdService_MBeh::AdPauseGame(bool isPause, const std::string& reason) {
    Trace(Format("AdPauseGame: {0}, {1}", isPause, reason));
    // Sound is blocked under the ad type's own reason, while the clock is paused under one reason
    // shared by both types.
    _contexts.Services.AudioUi->Block(reason, isPause);
    _contexts.Services.Time->Pause(isPause, kReason);
}

void AdService_MBeh::CountPerformedAd() {
    AnalyticsContext& analytics = _contexts.analytics;
    // Stops at the largest int instead of wrapping to a negative count.
    const int count = Math::SaturatingAdd(analytics.ad_Performed_Count().Value, 1);
    analytics.ReplaceAd_Performed_Count(count);
    _contexts.Services.Analytics->TrySendAdPerformed(count);
}

void AdService_MBeh::Trace(const std::string& line) const {
    if (_isLog) Log::Info(line);
}

// Rewarded videos

bool AdService_MBeh::Rewarded_IsAvailable() const { return Kit().IsRewardedVideoAvailable(); }

void AdService_MBeh::Rewarded_Show(const std::string& placement, std::function<void()> onSuccess,
                                   std::function<void()> onFail, std::function<void()> /*onSkip*/) {
    // The editor shows no video: the request succeeds at once, or fails while Shift is held.
    if (IsEditor()) return CallIfSet(Input::IsKeyHeld(Key::Shift) ? onFail : onSuccess);
    // A second request during a pending one fails at once and leaves the first untouched.
    if (_rewarded_IsPending || !Rewarded_IsAvailable()) return CallIfSet(onFail);

    // The request is recorded before the kit is asked to show, so that the handlers find it
    // pending, with its placement and callbacks.
    _contexts.Services.WmLayer->BlockInput(kReason, true);
    _rewarded_IsPending = true;
    // A reward left from the previous video would otherwise make this one a success.
    _rewarded_Result_Success = false;
    _rewarded_LastShowPlacement = placement;
    _rewarded_Success = std::move(onSuccess);
    _rewarded_Fail = std::move(onFail);

    AdPauseGame(true, Rewarded);
    Kit().ShowRewardedVideo();
    _contexts.Services.Analytics->Send_rewarded_show(placement);
}

void AdService_MBeh::OnRewardedVideoAvailabilityChangedEvent(bool isAvailable) {
    Trace(Format("OnRewardedVideoAvailabilityChangedEvent: {0}", isAvailable));
    _contexts.gameState.ReplaceAd_Reward_Available(isAvailable);
}

void AdService_MBeh::OnRewardedVideoAdEndedEvent() {
    Trace("OnRewardedVideoAdEndedEvent");
    CountPerformedAd();
}

void AdService_MBeh::OnRewardedVideoAdRewardedEvent(const std::string& /*kitPlacement*/) {
    Trace("OnRewardedVideoAdRewardedEvent");
    // Only noted here; the request is answered after the video has closed.
    _rewarded_Result_Success = true;
}

void AdService_MBeh::OnRewardedVideoAdClosedEvent() {
    // A repeated close during the wait would start a second timer and answer twice.
    if (!_rewarded_IsPending || _rewarded_Closing.isRunning()) return;
    // The wait lets a reward that follows the close still count: closed at 10.0 s and granted at
    // 10.3 s, the request succeeds at 10.5 s. It runs in real time because the game stays paused
    // until FinishClosedVideo.
    _rewarded_Closing = Scheduler::CallDelayed(
        kLateRewardRealSeconds, [this] { FinishClosedVideo(); }, Segment::RealTime, pin());
}

void AdService_MBeh::FinishClosedVideo() {
    Trace("OnRewardedVideoAdClosedEvent");
    AdPauseGame(false, Rewarded);
    // Sent before the answer, whose callback may start a request and overwrite the placement.
    _contexts.Services.Analytics->Send_rewarded_closed(_rewarded_LastShowPlacement);
    AnswerRequest(_rewarded_Result_Success);
}

void AdService_MBeh::OnRewardedVideoAdShowFailedEvent(const kits::AdError& error) {
    Trace("OnRewardedVideoAdShowFailedEvent: " + error.description);
    if (!_rewarded_IsPending) return;
    // Cancels a close that is still waiting, which would otherwise answer the request again.
    _rewarded_Closing.Stop();

    // Copied because the failure is reported after the callback, which may already have begun a
    // request with another placement.
    const std::string placement = _rewarded_LastShowPlacement;
    AdPauseGame(false, Rewarded);
    AnswerRequest(false);
    _contexts.Services.Analytics->Send_rewarded_failed(placement, error.description);
}

// The request is over before its callback runs, so that the callback can make the next one.
void AdService_MBeh::AnswerRequest(bool isSuccess) {
    // Taken out of the members first: clearing them after the callback would drop the callbacks of
    // a request made within it.
    const std::function<void()> onSuccess = std::exchange(_rewarded_Success, nullptr);
    const std::function<void()> onFail = std::exchange(_rewarded_Fail, nullptr);
    _rewarded_IsPending = false;
    // Pairs with the one block in Rewarded_Show; the blocker counts reasons and logs an error for
    // one that is not held.
    _contexts.Services.WmLayer->BlockInput(kReason, false);
    CallIfSet(isSuccess ? onSuccess : onFail);
}

// Interstitials

bool AdService_MBeh::Interstitial_IsReady() const { return Kit().IsInterstitialReady(); }

void AdService_MBeh::Interstitial_Load() {
    Trace("Interstitial_Load");
    Kit().LoadInterstitial();
}

void AdService_MBeh::Interstitial_Show() {
    Trace("Interstitial_Show");
    if (IsEditor()) return;
    // The game stays paused until the closed or the show-failed event resumes it.
    AdPauseGame(true, Interstitial);
    Kit().ShowInterstitial();
}

void AdService_MBeh::OnInterstitialAdLoadFailedEvent(const kits::AdError& error) {
    Trace("OnInterstitialAdLoadFailedEvent: " + error.description);
}

void AdService_MBeh::OnInterstitialAdShowSucceededEvent() {
    Trace("OnInterstitialAdShowSucceededEvent");
    CountPerformedAd();
    _contexts.Services.Analytics->Send_interstitial_show();
}

void AdService_MBeh::OnInterstitialAdShowFailedEvent(const kits::AdError& error) {
    Trace("OnInterstitialAdShowFailedEvent");
    AdPauseGame(false, Interstitial);
    _contexts.Services.Analytics->Send_interstitial_failed(error.description);
}

void AdService_MBeh::OnInterstitialAdClosedEvent() {
    Trace("OnInterstitialAdClosedEvent");
    AdPauseGame(false, Interstitial);
}

// The banner

void AdService_MBeh::Banner_Load() { Kit().LoadBanner(); }

void AdService_MBeh::Banner_Show() {
    _banner_isDisplayed = true;
    Kit().DisplayBanner();
    _contexts.Services.Analytics->Send_banner_show();
}

void AdService_MBeh::Banner_Hide() {
    _banner_isDisplayed = false;
    Kit().HideBanner();
}

void AdService_MBeh::Banner_Destroy() { Kit().DestroyBanner(); }

// The kit shows a banner as soon as it has loaded.
void AdService_MBeh::OnBannerAdLoadedEvent() {
    // A load may finish before Banner_Show or after Banner_Hide; the flag keeps such a banner off
    // the screen, while one already asked for stays.
    if (!_banner_isDisplayed) Banner_Hide();
}

void AdService_MBeh::OnBannerAdLoadFailedEvent(const kits::AdError& error) {
    _contexts.Services.Analytics->Send_banner_failed(error.description);
}
