// Ballistic motion for debris. Nothing collides: a collider only marks the objects that could.
#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Behaviour.h"

namespace engine {

class RigidBody : public Behaviour {
public:
    Vec3 velocity;         // Units a second.
    Vec3 angularVelocity;  // Radians a second, about the world's axes.
    Vec3 gravity{0, -9.81f, 0};
    bool isKinematic = false;  // Moved by others, not by itself.
    bool detectCollisions = true;
    FIELDS(velocity, angularVelocity, gravity, isKinematic, detectCollisions)

    // A sleeping body stands still until it is woken or given a velocity.
    void Sleep();
    void WakeUp() { _sleeping = false; }
    [[nodiscard]] bool isSleeping() const { return _sleeping && velocity == Vec3(0) && angularVelocity == Vec3(0); }

private:
    void FixedUpdate() override;

    bool _sleeping = false;
};

struct Collider : Behaviour {};

}  // namespace engine
