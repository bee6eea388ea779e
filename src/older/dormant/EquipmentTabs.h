// The tabs of an equipment screen. No shipped scene has one.
#pragma once

#include <vector>

#include "platform/scene/SceneObject.h"
#include "schema/UsingEngine.h"

namespace engine {
class TimelineDirector;
}

namespace engine::ui {
class Image;
}  // namespace engine::ui

namespace older {

// One timeline and one tinted button for each tab.
class EquipmentButtonsController : public Behaviour {
public:
    Color isActiveColor, unActiveColor;
    std::vector<Ref<TimelineDirector>> shopTimeline;
    std::vector<Ref<ui::Image>> buttons;
    FIELDS(isActiveColor, unActiveColor, shopTimeline, buttons)

    void ShopEquipmentWindow(int index);

private:
    void OnStart() override { SetUpColor(0); }
    void PlayCurrentAnimator(int index);
    void SetUpColor(int index);
    void SetUpTimeline(int index);

    int activeEquipmentOption = 0;
    Ref<TimelineDirector> _lastStarted;
};

}  // namespace older
