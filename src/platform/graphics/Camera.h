// The eye through which the scene is drawn. It looks along its object's +z.
#pragma once

#include "platform/graphics/CameraView.h"
#include "platform/scene/Behaviour.h"

namespace engine {

class Camera : public Behaviour {
public:
    float fieldOfView = 60;  // degrees from top to bottom
    // A picture whose width over height is below this sees more above and below instead of less at the sides, so a
    // subject that fits a frame of this shape is whole in every window.
    float narrowestAspect = 0.75f;
    float nearClip = 1;
    float farClip = 6000;
    Color backgroundColor{0.55f, 0.78f, 0.98f, 1};
    bool showsSky = true;  // false leaves the plain background colour, which no palette then changes
    FIELDS(fieldOfView, narrowestAspect, nearClip, farClip, backgroundColor, showsSky)

    // What shakes add to the object's pose, in the camera's own axes: units and degrees.
    Vec3 shakeOffset{0};
    Vec3 shakeAngles{0};

    // Of the enabled cameras, the one enabled last; unset when there is none.
    static Ref<Camera> Main();

    View ViewFor(float aspect) const;
    // Pixels from the bottom left of the screen; z is the distance ahead, negative behind the camera.
    Vec3 WorldToScreen(Vec3 point) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
