/*
 * Switches an equipment screen between tabs: a press on a new tab records it, tints its button and
 * then starts its timeline.
 */
#include "older/dormant/EquipmentTabs.h"

#include "platform/animation/Timeline.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"

namespace older {

void EquipmentButtonsController::ShopEquipmentWindow(int index) {
    // The active tab starts as 0, so a first press on tab 0 does nothing.
    if (index != activeEquipmentOption) PlayCurrentAnimator(index);
}

void EquipmentButtonsController::PlayCurrentAnimator(int index) {
    Log::Info(std::to_string(index));
    activeEquipmentOption = index;
    SetUpColor(index);
    SetUpTimeline(index);
}

void EquipmentButtonsController::SetUpColor(int index) {
    for (int tab = 0; tab < std::ssize(shopTimeline); ++tab) {
        // The timelines set the count, so there must be at least as many buttons, or at() throws.
        buttons.at(tab)->color = tab == index ? isActiveColor : unActiveColor;
    }
}

void EquipmentButtonsController::SetUpTimeline(int index) {
    for (int tab = 0; tab < std::ssize(shopTimeline); ++tab) {
        const Ref<TimelineDirector> timeline = shopTimeline[tab];
        if (timeline == _lastStarted) continue;
        timeline->Stop();
        Log::Info("stop");
        if (tab != index) continue;
        timeline->Play();
        _lastStarted = timeline;
    }
}

}  // namespace older
