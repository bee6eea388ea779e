/*
 * Works out how far a shake moves the picture at a given moment. An impulse only holds numbers:
 * GenerateImpulseAt hands it to the main camera's brain, and OffsetAt gives its push for the time
 * elapsed. CameraShake keeps its own phase and writes to the Camera on its object in each camera
 * phase, until Finish clears what it wrote.
 */
#include "platform/animation/cameras/Shakes.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/cameras/CameraBrain.h"
#include "platform/graphics/Camera.h"
#include "platform/time/Clock.h"

namespace engine {

namespace {

constexpr float kFullTurn = 2.0f * Math::kPi;

}  // namespace

Vec3 Impulse::OffsetAt(Vec3 listener) const {
    if (elapsed >= seconds) return Vec3(0.0f);

    // Each axis rings at a rate of its own, or a slanted push would only slide along a line.
    const Vec3 kRates{0.83f, 1.0f, 0.61f};
    const float left = 1.0f - elapsed / seconds;
    // At a range of 10, a listener 4 away gets 0.6 of the push, and one 10 or more away gets none.
    const float nearness = range > 0.0f ? std::max(0.0f, 1.0f - glm::distance(origin, listener) / range) : 1.0f;
    return push * glm::sin(kRates * (kFullTurn * frequency * elapsed)) * (left * left * nearness);
}

void ImpulseSource::GenerateImpulseAt(Vec3 position, Vec3 velocity) const {
    if (const Ref<CameraBrain> brain = CameraBrain::Main()) {
        brain->AddImpulse({position, velocity * amplitude, seconds, frequency, range});
    }
}

void CameraShake::Shake() {
    _phase = 0.0f;
    _side = -_side;
}

void CameraShake::OnDisable() { Finish(); }

void CameraShake::OnPhase(Phase) {
    if (!_phase) return;

    *_phase += speed * Clock::unscaledDeltaTime();
    // Two shakes at speed 50 end when the phase reaches 4 pi, after about 0.25 seconds. A speed of
    // 0 would never get there, so it ends at once.
    const float swingsDone = std::floor(*_phase / kFullTurn);
    if (swingsDone >= static_cast<float>(numberOfShakes) || speed <= 0.0f) return Finish();

    // With a decay of 0.2 the first swing has full strength and the second 0.8 of it.
    const float swing = _side * std::sin(*_phase) * std::pow(std::max(0.0f, 1.0f - decay), swingsDone);
    const Ref<Camera> camera = object().Get<Camera>();
    camera->shakeOffset = shakeAmount * (distance * swing);
    camera->shakeAngles = rotationAmount * swing;
}

void CameraShake::Finish() {
    _phase.reset();
    if (const Ref<Camera> camera = object().Find<Camera>()) camera->shakeOffset = camera->shakeAngles = Vec3(0.0f);
}

}  // namespace engine
