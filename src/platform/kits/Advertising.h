// The advertising kit: rewarded videos, interstitials and a banner.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Event.h"

namespace engine {

namespace kits {

struct AdError {
    std::string description;
};

// Never raised inside the call that causes them. Every show ends in exactly one closed or show-failed event.
struct AdEvents {
    Event<> interstitialReady;
    Event<const AdError&> interstitialLoadFailed;
    Event<> interstitialOpened;
    Event<> interstitialShowSucceeded;
    Event<const AdError&> interstitialShowFailed;
    Event<> interstitialClicked;
    Event<> interstitialClosed;

    Event<bool> rewardedAvailabilityChanged;
    Event<> rewardedOpened;
    Event<> rewardedStarted;
    Event<> rewardedEnded;
    Event<const std::string&> rewardGranted;  // with the kit's own name for the placement
    Event<const AdError&> rewardedShowFailed;
    Event<> rewardedClosed;

    Event<> bannerLoaded;
    Event<const AdError&> bannerLoadFailed;
    Event<> bannerClicked;
};

namespace AdUnit {
inline constexpr char kRewardedVideo[] = "rewardedvideo";
inline constexpr char kInterstitial[] = "interstitial";
inline constexpr char kBanner[] = "banner";
}  // namespace AdUnit

class Advertising : public Object {
public:
    static Advertising& current();

    // Only the units that are named can be had.
    virtual void Start(const std::string& appKey, const std::vector<std::string>& adUnits) = 0;
    // Notices that a kit may ignore.
    virtual void TrackNetworkState(bool /*track*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    [[nodiscard]] virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;

    // One load serves one show.
    virtual void LoadInterstitial() = 0;
    [[nodiscard]] virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;

    // The banner adapts to the width of the screen and lies at its bottom.
    virtual void LoadBanner() = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;

    AdEvents events;
};

// How the local kit's advertisements end. All but the first are for scripted play, and need no input.
enum class AdEnding {
    ByPlayer,
    Reward,  // closes when its countdown is over
    Skip,    // closes early
    Fail,    // is available, but fails to show
    None,    // is never available
};

// For this run.
void SetAdEnding(AdEnding ending);
[[nodiscard]] AdEnding adEnding();

}  // namespace kits

}  // namespace engine
