/*
 * Turns a camera's pose, shake and lens settings into a View, and keeps enabled cameras in the
 * roster that Main reads.
 */
#include "platform/graphics/Camera.h"

#include "platform/scene/Roster.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Screen.h"

namespace engine {

Ref<Camera> Camera::Main() {
    const auto& cameras = Roster<Camera>::members();
    return cameras.empty() ? nullptr : cameras.back();
}

View Camera::ViewFor(float aspect) const {
    const Quat rotation = object().rotation();
    // At 60 degrees the tangent is about 0.577; an aspect of 0.5 against 0.75 raises it 1.5 times,
    // which holds the half width at 0.433.
    const float halfHeight = std::tan(fieldOfView * Math::kDegToRad / 2) * std::max(1.0f, narrowestAspect / aspect);
    return {.position = object().position() + rotation * shakeOffset,
            .rotation = rotation * Math::Euler(shakeAngles),
            .spread = Vec2{aspect, 1} * halfHeight,
            .nearClip = nearClip,
            .farClip = farClip};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Screen& screen = Screen::current();
    return ViewFor(screen.aspect()).ToViewport(point) * Vec3(screen.size(), 1);
}

void Camera::OnEnable() { Roster<Camera>::Join(*this); }

void Camera::OnDisable() { Roster<Camera>::Leave(*this); }

}  // namespace engine
