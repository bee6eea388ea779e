/*
 * Moves a body by its velocity, gravity and spin, one fixed step at a time, in world space.
 */
#include "platform/scene/Physics.h"

#include "platform/scene/SceneObject.h"
#include "platform/time/Clock.h"

namespace engine {

void RigidBody::Sleep() {
    velocity = angularVelocity = Vec3(0);
    _sleeping = true;
}

void RigidBody::FixedUpdate() {
    if (isKinematic || isSleeping()) return;
    // Otherwise a body set moving in its sleep would sleep again whenever its velocity came back
    // to zero.
    _sleeping = false;
    const float step = Clock::fixedDeltaTime();
    velocity += gravity * step;
    object().SetPosition(object().position() + velocity * step);

    const float degrees = glm::length(angularVelocity) * step * Math::kRadToDeg;
    // Without spin there is no axis to turn about.
    if (degrees > 0)
        object().SetRotation(glm::normalize(Math::AngleAxis(degrees, angularVelocity) * object().rotation()));
}

}  // namespace engine
