// Two ways to shake the picture: impulses, for a camera under a brain, and CameraShake, for a
// camera that is moved by hand. Distances are world units, angles degrees, times seconds.
#pragma once

#include <optional>

#include "platform/core/Fields.h"
#include "platform/core/Math.h"
#include "platform/scene/Behaviour.h"

namespace engine {

// A kick along `push` that rings out.
struct Impulse {
    Vec3 origin;
    Vec3 push;  // in the camera's own axes
    float seconds = 0.0f;
    float frequency = 0.0f;
    float range = 0.0f;
    float elapsed = 0.0f;

    [[nodiscard]] Vec3 OffsetAt(Vec3 listener) const;
};

class ImpulseSource : public Behaviour {
public:
    float amplitude = 1.0f;  // multiplies the velocity to give the push
    float seconds = 0.3f;
    float frequency = 14.0f;  // swings a second
    float range = 0.0f;       // the distance at which it has died away; 0 reaches everywhere
    FIELDS(amplitude, seconds, frequency, range)

    // Shakes the main camera.
    void GenerateImpulseAt(Vec3 position, Vec3 velocity) const;
};

// Swings the picture of the camera on its object to and fro a few times, in real time.
class CameraShake : public Behaviour {
public:
    int numberOfShakes = 2;
    Vec3 shakeAmount{1.0f};     // per axis, times `distance`
    Vec3 rotationAmount{1.0f};  // per axis
    float distance = 0.1f;
    float speed = 50.0f;           // radians a second; a swing is one full turn
    float decay = 0.2f;            // the share of its strength that each swing loses
    float uiShakeModifier = 1.0f;  // only kept: the interface lies over the picture and stays still
    FIELDS(numberOfShakes, shakeAmount, rotationAmount, distance, speed, decay, uiShakeModifier)

    CameraShake() { RunIn(Phase::Cameras); }

    // Starts a shake, in place of a running one.
    void Shake();
    [[nodiscard]] bool IsShaking() const { return _phase.has_value(); }

protected:
    void OnDisable() override;
    void OnPhase(Phase phase) override;

private:
    void Finish();

    std::optional<float> _phase;  // radians into the running shake
    float _side = 1.0f;           // shakes start to alternate sides
};

}  // namespace engine
