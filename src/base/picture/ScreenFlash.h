// The flash of the whole screen that goes with a blow.
#pragma once

#include "base/wiring/Entries.h"
#include "platform/scene/Behaviour.h"
#include "schema/Services.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class Image;
}  // namespace engine::ui

// Flashes by an animator, whose clips decide the strength: it cannot be set from outside.
struct ScreenFlashService_MBeh : GameBehaviour, IScreenFlashService {
    Ref<ui::Image> _image;
    Ref<Animator> _anim;
    FIELDS(_image, _anim)

    void Set(float value) override;
    void Add(float add, float max) override;
    void Flash() override;
    void FlashMini() override;

    void OnCreate() override;
};

// Flashes by an image's alpha, which fades from 1 to 0 in a second of game time. Not in the service registry.
struct ScreenFlashService : Behaviour {
    Ref<ui::Image> _image;
    FIELDS(_image)

    void Set(float value);
    void Add(float add, float max);

    void Update() override;
};
