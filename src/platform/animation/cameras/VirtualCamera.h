// A virtual camera is a point of view that the real camera can take; the brain shows the enabled
// one of highest priority. Distances are world units, angles degrees, times seconds.
//
// Following is rigid and poses are worked out on demand, after everything has moved, so a subject
// stands still in the picture however fast it falls.
#pragma once

#include <optional>
#include <vector>

#include "platform/core/Fields.h"
#include "platform/core/Math.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/SceneObject.h"

namespace engine {

struct CameraPose {
    Vec3 position;
    Quat rotation;
    float fieldOfView = 60.0f;
    float subjectDistance = 0.0f;  // along the view; 0 without a subject

    // Between two poses that both have a subject, the view moves from one subject to the other
    // instead of just turning, which keeps a subject that they share in the picture.
    [[nodiscard]] static CameraPose Blend(const CameraPose& from, const CameraPose& to, float weight);
};

class VirtualCamera : public Behaviour {
public:
    int priority = 0;         // among equals, the one enabled last wins
    Ref<SceneObject> follow;  // when unset, the camera stands where its own object does
    Vec3 followOffset;        // in world axes
    Ref<SceneObject> lookAt;  // when unset, it is turned as its own object is
    Vec3 lookAtOffset;        // in world axes
    float fieldOfView = 60.0f;
    // Of a view wider than the main camera's narrowest frame: a picture narrower than this widens its field of view
    // until a subject that fits a frame of this shape is whole. Wider pictures see what they would without it.
    std::optional<float> narrowestAspect;
    std::optional<float> blendSeconds;  // of the change to this camera; by default the brain's
    FIELDS(priority, follow, followOffset, lookAt, lookAtOffset, fieldOfView, narrowestAspect, blendSeconds)

    // The enabled camera of highest priority, if any.
    [[nodiscard]] static Ref<VirtualCamera> Highest();

    // `aspect` is the main camera's narrowest frame, the shape that is whole in every picture. Following or looking at
    // the object of a TargetGroup means its centre; a camera looking at one backs off until all of it fits.
    [[nodiscard]] CameraPose CurrentPose(float aspect) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Shifts the virtual camera on the same object along its own axes, after it has aimed.
class CameraOffset : public Behaviour {
public:
    Vec3 offset;
    FIELDS(offset)
};

// Several objects that a virtual camera treats as one subject.
class TargetGroup : public Behaviour {
public:
    struct Target {
        Ref<SceneObject> object;
        float weight = 1.0f;  // its pull on the centre; at 0 it does not count
        float radius = 0.0f;
        FIELDS(object, weight, radius)
    };

    struct Sphere {
        Vec3 centre;
        float radius = 0.0f;
    };

    std::vector<Target> targets;
    FIELDS(targets)

    // Holds all targets that still exist; without any, it is the group's own position.
    [[nodiscard]] Sphere Bounds() const;
};

}  // namespace engine
