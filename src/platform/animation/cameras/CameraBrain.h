// The brain sits beside the real camera and moves it: to the virtual camera of highest priority,
// then under any timeline's shots, then by the running impulses. Times are seconds.
#pragma once

#include <vector>

#include "platform/animation/cameras/Shakes.h"
#include "platform/animation/cameras/VirtualCamera.h"
#include "platform/tween/Ease.h"

namespace engine {

class CameraBrain : public Behaviour {
public:
    // One timeline's say: `lower` lies over what the priorities give, and `upper` over that.
    struct Shots {
        struct Layer {
            Ref<VirtualCamera> camera;
            float weight = 0.0f;
        };
        Layer lower;
        Layer upper;
    };

    float blendSeconds = 0.6f;
    Ease blendEase = Ease::InOutSine;
    bool realTime = true;  // blends and impulses go on while the game is slowed or stopped
    FIELDS(blendSeconds, blendEase, realTime)

    CameraBrain() { RunIn(Phase::Cameras); }

    // The brain of the main camera, if it has one.
    [[nodiscard]] static Ref<CameraBrain> Main();

    // The camera that the priorities chose in the last frame.
    [[nodiscard]] Ref<VirtualCamera> liveCamera() const;
    [[nodiscard]] bool isBlending() const { return _views.size() > 1; }

    // `owner` only tells overrides apart; the one that began last lies on top.
    void SetOverride(const void* owner, const Shots& shots);
    void ClearOverride(const void* owner);

    void AddImpulse(const Impulse& impulse) { _impulses.push_back(impulse); }

protected:
    void OnPhase(Phase phase) override;

private:
    // A camera fading in over the ones before it. All of them keep following their subjects, so
    // that a blend, even an interrupted one, travels along with a falling hero.
    struct View {
        Ref<VirtualCamera> camera;
        CameraPose pose;
        float seconds = 0.0f;
        float elapsed = 0.0f;
    };

    struct Override {
        const void* owner = nullptr;
        Shots shots;
    };

    void ChooseView(float aspect);
    void AdvanceViews(float seconds, float aspect);
    [[nodiscard]] Vec3 AdvanceImpulses(float seconds, Vec3 listener);

    std::vector<View> _views;
    std::vector<Override> _overrides;
    std::vector<Impulse> _impulses;
};

}  // namespace engine
