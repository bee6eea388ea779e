// The card that stands in for a video advertisement. It counts down in real time, and can be closed at any moment.
#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace engine {

namespace kits {

class AdCard : public Behaviour {
public:
    static constexpr float kSeconds = 3;

    Ref<ui::Text> countdown;
    Ref<ui::CircleArc> ring;
    std::vector<Ref<SceneObject>> whileCounting;
    std::vector<Ref<SceneObject>> whenFinished;
    FIELDS(countdown, ring, whileCounting, whenFinished)

    // Each at most once; the card is gone after `closed`.
    Event<> finished;
    Event<> closed;

    void Close();

private:
    void OnEnable() override { ShowTime(); }
    void Update() override;
    void ShowTime();

    float _elapsed = 0;
};

}  // namespace kits

}  // namespace engine
