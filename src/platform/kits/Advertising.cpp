/*
 * Plays the part of an advertising service with overlays made from templates. Start stores the
 * units, and Offers checks them together with the scripted ending to decide what can be had. Both
 * kinds of show go through OpenCard, which allows one card at a time, and then turn the card's own
 * events into the kit's. Events are raised from actions queued on the Dispatcher through Later, so
 * callers never meet them inside their own call.
 */
#include "platform/kits/Advertising.h"

#include <optional>

#include "platform/kits/AdCard.h"
#include "platform/kits/Kit.h"
#include "platform/kits/Overlay.h"
#include "platform/time/Dispatcher.h"

namespace engine {

namespace kits {
namespace {

constexpr char kPlacement[] = "default";
constexpr char kNothingToShow[] = "No advertisement is available";
constexpr char kCannotShow[] = "The advertisement could not be shown";

struct Script {
    AdEnding ending = AdEnding::ByPlayer;
};

// Shows a card and a strip of its own in place of advertisements. They lead nowhere, so there are no clicks to report.
class LocalAdvertising : public Advertising {
public:
    void Start(const std::string& /*appKey*/, const std::vector<std::string>& adUnits) override {
        _units = adUnits;
        ReportAvailability();
    }

    bool IsRewardedVideoAvailable() const override { return Offers(AdUnit::kRewardedVideo); }

    void ShowRewardedVideo() override {
        const Ref<AdCard> card = OpenCard("kits/ads/Rewarded", IsRewardedVideoAvailable(), events.rewardedShowFailed);
        if (!card) return;
        Post(events.rewardedOpened);
        Post(events.rewardedStarted);
        // The reward hangs on the countdown and not on closing: a card closed after 1 of its 3
        // seconds posts rewardedClosed alone.
        card->finished.Add(this, [this] {
            Post(events.rewardedEnded);
            Post(events.rewardGranted, std::string(kPlacement));
        });
        card->closed.Add(this, [this] { Post(events.rewardedClosed); });
    }

    void LoadInterstitial() override {
        Later([this] {
            _isInterstitialLoaded = Offers(AdUnit::kInterstitial);
            _isInterstitialLoaded ? events.interstitialReady.RaiseGuarded()
                                  : events.interstitialLoadFailed.RaiseGuarded({kNothingToShow});
        });
    }

    bool IsInterstitialReady() const override { return _isInterstitialLoaded && Offers(AdUnit::kInterstitial); }

    void ShowInterstitial() override {
        const Ref<AdCard> card =
            OpenCard("kits/ads/Interstitial", IsInterstitialReady(), events.interstitialShowFailed);
        if (!card) return;
        // Reached only once a card has opened, so a show that fails leaves the loaded interstitial
        // in place for another try.
        _isInterstitialLoaded = false;
        Post(events.interstitialOpened);
        Post(events.interstitialShowSucceeded);
        card->closed.Add(this, [this] { Post(events.interstitialClosed); });
    }

    void LoadBanner() override {
        Later([this] {
            if (!Offers(AdUnit::kBanner)) return events.bannerLoadFailed.RaiseGuarded({kNothingToShow});
            if (!_banner) _banner = MakeOverlay("kits/ads/Banner");
            // DisplayBanner may come before the banner exists; the wish is kept in _isBannerWanted
            // and takes effect here.
            _banner->SetActive(_isBannerWanted);
            events.bannerLoaded.RaiseGuarded();
        });
    }

    void DisplayBanner() override { WantBanner(true); }
    void HideBanner() override { WantBanner(false); }

    void DestroyBanner() override {
        // Also clears the wish, so a banner loaded after this stays hidden until DisplayBanner is
        // called.
        HideBanner();
        if (_banner) std::exchange(_banner, nullptr)->Destroy();
    }

    void ReportAvailability() {
        Later([this] {
            const bool available = IsRewardedVideoAvailable();
            // With no units nothing is raised or recorded. The optional starts unset, so the first
            // report goes out even if it is false, and later ones only on a change: from Skip to
            // Fail the value stays true and nothing is raised, while from Skip to None it turns
            // false and is.
            if (_units.empty() || std::exchange(_reportedAvailable, available) == available) return;
            events.rewardedAvailabilityChanged.RaiseGuarded(available);
        });
    }

private:
    bool Offers(const char* unit) const { return adEnding() != AdEnding::None && std::ranges::count(_units, unit) > 0; }

    // Unset when the show has failed, which is then reported.
    Ref<AdCard> OpenCard(std::string_view templatePath, bool isReady, Event<const AdError&>& failed) {
        // A closed card is inactive, so a leftover reference to it does not block the next show.
        const bool isBusy = _card && _card->object().activeSelf();
        if (isReady && !isBusy && adEnding() != AdEnding::Fail &&
            Guarded(this, [&] { _card = MakeOverlay(templatePath)->Get<AdCard>(); })) {
            return _card;
        }
        // The text tells the two cases apart: nothing was ready, or something was but a card is
        // still open, the ending is Fail, or making the overlay failed.
        Post(failed, AdError{isReady ? kCannotShow : kNothingToShow});
        return nullptr;
    }

    void WantBanner(bool wanted) {
        _isBannerWanted = wanted;
        if (_banner) _banner->SetActive(wanted);
    }

    void Later(std::function<void()> action) {
        // The action uses members of the kit, which may be gone by the time the queue runs, so it
        // is dropped unless the reference still holds.
        Dispatcher::Enqueue([self = Ref(this), action = std::move(action)] {
            if (self) action();
        });
    }

    template <class... Parameters, class... Arguments>
    void Post(Event<Parameters...>& event, Arguments... arguments) {
        // The event is captured by reference, which the check in Later covers as long as it
        // belongs to this kit. The arguments are copied, since the caller's are gone by then.
        Later([&event, arguments...] { event.RaiseGuarded(arguments...); });
    }

    std::vector<std::string> _units;
    std::optional<bool> _reportedAvailable;
    Ref<AdCard> _card;
    Ref<SceneObject> _banner;
    bool _isInterstitialLoaded = false;
    bool _isBannerWanted = false;
};

}  // namespace

Advertising& Advertising::current() { return InstalledOr<Advertising, LocalAdvertising>(); }

void SetAdEnding(AdEnding ending) {
    // Set before the report, which works out availability from the new ending. An installed kit of
    // another type gets no report.
    PerRun<Script>().ending = ending;
    if (auto* local = dynamic_cast<LocalAdvertising*>(&Advertising::current())) local->ReportAvailability();
}

AdEnding adEnding() { return PerRun<Script>().ending; }

}  // namespace kits

}  // namespace engine
