/*
 * Runs the countdown and decides when the card goes. Update adds unscaled time up to kSeconds,
 * raises finished there, and then calls Close itself unless the ending is ByPlayer.
 */
#include "platform/kits/AdCard.h"

#include "platform/kits/Advertising.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Clock.h"

namespace engine {

namespace kits {
namespace {

constexpr float kScriptedSkipSeconds = 0.5f;

}  // namespace

void AdCard::Close() {
    // Both Update and a caller from outside can close the card, so an inactive one is left alone
    // and closed is raised once.
    if (!object().activeSelf()) return;
    object().SetActive(false);
    object().Destroy();
    closed.Raise();
}

void AdCard::Update() {
    if (_elapsed < kSeconds) {
        // The clamp lets the sum land on exactly kSeconds, so the equality test below holds in one
        // frame only.
        _elapsed = std::min(_elapsed + Clock::unscaledDeltaTime(), kSeconds);
        ShowTime();
        if (_elapsed == kSeconds) finished.Raise();
    }
    if (adEnding() == AdEnding::ByPlayer) return;
    if (_elapsed >= (adEnding() == AdEnding::Reward ? kSeconds : kScriptedSkipSeconds)) Close();
}

void AdCard::ShowTime() {
    const float left = kSeconds - _elapsed;
    countdown->text = std::to_string(Math::CeilToInt(left));
    ring->Arc = _elapsed / kSeconds;
    for (const Ref<SceneObject>& part : whileCounting) part->SetActive(left > 0);
    for (const Ref<SceneObject>& part : whenFinished) part->SetActive(left <= 0);
}

}  // namespace kits

}  // namespace engine
