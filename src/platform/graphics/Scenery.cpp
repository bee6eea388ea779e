/*
 * Draws scattered pieces that have no objects, and moves single objects for show. Scenery derives
 * each piece anew from the seed, the clock and the eye's position, and stores nothing between
 * pictures. SpinAndBob instead changes its object's local rotation and position in each Update.
 */
#include "platform/graphics/Scenery.h"

#include <cmath>
#include <numbers>

#include "platform/graphics/Noise.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Clock.h"

namespace engine {

void Scenery::Draw(DrawList& list) const {
    if (meshes.empty() || height <= 0) return;
    const Vec3 origin = object().position();
    const Vec3 eye = list.view().position;
    const double time = Clock::time();

    // Each picture replays the same sequence, so the order and number of draws per piece must stay
    // fixed. That is why a null mesh is skipped only after all its draws.
    Noise::Sequence chance(seed);
    for (int i = 0; i < count; ++i) {
        // Even heights and golden-ratio bearings leave no wide gaps, as pure chance would.
        const double level = origin.y + (i + chance.Next()) / count * height + rise * time;
        // Wraps the height to the repeat nearest the eye: with a height of 1200, a piece 700 above
        // is drawn 500 below.
        const auto above = static_cast<float>(std::remainder(level - eye.y, height));
        const float share = glm::fract(i * std::numbers::phi_v<float> + 0.15f * chance.Next());
        const float bearing = glm::radians((share - 0.5f) * arc);
        const float away = chance.In(distance);
        const Vec3 position{origin.x + std::sin(bearing) * away, eye.y + above, origin.z + std::cos(bearing) * away};

        const float turnRate = chance.In({-spin, spin});
        const auto heading = static_cast<float>(std::fmod(chance.In({0, 360}) + turnRate * time, 360));
        const Quat rotation = Math::Euler(chance.InCube() * Vec3{tilt, 0, tilt} + Vec3{0, heading, 0});
        // Size is full up to 0.35 of the height from the eye and 0 at 0.5, exactly where the wrap
        // makes a piece jump.
        const float scale = chance.In(size) * (1 - glm::smoothstep(0.35f, 0.5f, std::abs(above) / height));
        if (const Ref<Mesh>& mesh = meshes[i % meshes.size()])
            DrawMesh(list, *mesh, Math::Compose(position, rotation, Vec3{scale}));
    }
}

void SpinAndBob::Update() {
    const float elapsed = realTime ? Clock::unscaledDeltaTime() : Clock::deltaTime();
    SceneObject& self = object();
    if (spin != Vec3{0}) self.SetLocalRotation(glm::normalize(self.localRotation() * Math::Euler(spin * elapsed)));
    if (bob == Vec3{0} || period <= 0) return;

    // Adding only the change lets something else move the object too.
    phase = glm::fract(phase + elapsed / period);
    const Vec3 offset = bob * std::sin(2 * Math::kPi * phase);
    // Taking off the last offset leaves only this frame's change.
    self.SetLocalPosition(self.localPosition() + offset - _offset);
    _offset = offset;
}

}  // namespace engine
