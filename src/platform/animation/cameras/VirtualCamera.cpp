/*
 * Works out where a virtual camera stands, which way it looks and how wide, from its subjects as
 * they are at the moment of the call. CurrentPose places the camera, aims it, shifts it by a
 * CameraOffset and last backs it off until the subject fits; each step builds on the pose left by
 * the one before. Blend mixes two such poses, and the roster that enabled cameras join gives
 * Highest its candidates.
 */
#include "platform/animation/cameras/VirtualCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Roster.h"
#include "platform/scene/Screen.h"

namespace engine {

namespace {

TargetGroup::Sphere BoundsOf(const Ref<SceneObject>& subject) {
    const Ref<TargetGroup> group = subject->Find<TargetGroup>();
    return group ? group->Bounds() : TargetGroup::Sphere{subject->position()};
}

// A camera that stands on its subject keeps the rotation it has.
void Aim(CameraPose& pose, Vec3 subject, Vec3 up) {
    const Vec3 toSubject = subject - pose.position;
    // The direction to a subject at the camera's own position has no length and would give no
    // usable rotation.
    if (glm::dot(toSubject, toSubject) > 1e-6f) pose.rotation = Math::LookRotation(toSubject, up);
}

Vec3 SubjectOf(const CameraPose& pose) { return pose.position + pose.rotation * Math::kForward * pose.subjectDistance; }

// How far from a sphere's centre a camera must stand to see all of it.
float DistanceToFit(float radius, float fieldOfView, float aspect) {
    // In a frame taller than wide the sides are the tighter limit. At 60 degrees and an aspect of
    // 0.5 the half angle is about 16 degrees, so a sphere of radius 1 needs a distance of about
    // 3.6. The sine is right because the edge of the view touches the sphere, not its middle
    // plane.
    const float narrowerHalfAngle = std::atan(std::tan(glm::radians(fieldOfView) / 2.0f) * std::min(aspect, 1.0f));
    return radius / std::sin(narrowerHalfAngle);
}

// The field of view that shows a frame of the shape `kept` whole on this screen, where the main camera already keeps
// one of the shape `usual`.
float FieldOfViewKeeping(float fieldOfView, float kept, float usual) {
    const float screen = Screen::current().aspect();
    if (kept <= usual || screen >= kept) return fieldOfView;
    // The main camera's own widening is divided out. With kept 1.6, usual 1 and a screen of 0.8,
    // the whole widening would be 2, of which 1.25 is already made, so 1.6 remains.
    const float widening = (kept / screen) / std::max(1.0f, usual / screen);
    return glm::degrees(2.0f * std::atan(std::tan(glm::radians(fieldOfView) / 2.0f) * widening));
}

}  // namespace

CameraPose CameraPose::Blend(const CameraPose& from, const CameraPose& to, float weight) {
    if (weight <= 0.0f) return from;
    if (weight >= 1.0f) return to;

    CameraPose pose{glm::mix(from.position, to.position, weight), glm::slerp(from.rotation, to.rotation, weight),
                    glm::mix(from.fieldOfView, to.fieldOfView, weight)};
    if (from.subjectDistance > 0.0f && to.subjectDistance > 0.0f) {
        const Vec3 subject = glm::mix(SubjectOf(from), SubjectOf(to), weight);
        // The blended rotation supplies the up direction, so a roll carries over into the new aim.
        Aim(pose, subject, pose.rotation * Math::kUp);
        pose.subjectDistance = glm::distance(pose.position, subject);
    }
    return pose;
}

Ref<VirtualCamera> VirtualCamera::Highest() {
    Ref<VirtualCamera> best;
    for (const Ref<VirtualCamera>& camera : Roster<VirtualCamera>::members()) {
        if (!best || camera->priority >= best->priority) best = camera;
    }
    return best;
}

CameraPose VirtualCamera::CurrentPose(float aspect) const {
    const float kept = std::max(aspect, narrowestAspect.value_or(aspect));
    CameraPose pose{object().position(), object().rotation(), FieldOfViewKeeping(fieldOfView, kept, aspect)};
    std::optional<TargetGroup::Sphere> subject;
    if (follow) {
        // Only the centre is taken: with a radius of 0, following a group never makes the camera
        // back off.
        subject = {BoundsOf(follow).centre};
        pose.position = subject->centre + followOffset;
    }
    if (lookAt) {
        // Replaces a followed subject, so the distance is measured to what the camera looks at.
        subject = BoundsOf(lookAt);
        subject->centre += lookAtOffset;
        Aim(pose, subject->centre, Math::kUp);
    }
    if (const Ref<CameraOffset> extension = object().Find<CameraOffset>(); extension && extension->enabled()) {
        pose.position += pose.rotation * extension->offset;
    }
    if (!subject) return pose;

    const Vec3 forward = pose.rotation * Math::kForward;
    const float distance = glm::dot(subject->centre - pose.position, forward);
    // The fit uses the field of view before widening, together with the frame that the widening
    // keeps whole. If the subject is 5 away and needs 8, the next line moves the camera back by 3;
    // a subject already far enough leaves it in place.
    pose.subjectDistance = std::max(distance, DistanceToFit(subject->radius, fieldOfView, kept));
    if (subject->radius > 0.0f) pose.position -= forward * (pose.subjectDistance - distance);
    return pose;
}

void VirtualCamera::OnEnable() { Roster<VirtualCamera>::Join(*this); }

void VirtualCamera::OnDisable() { Roster<VirtualCamera>::Leave(*this); }

// The centre must be final before the radius is measured from it. Targets at 0 and 4 on one axis,
// with weights 1 and 3 and radius 0.5, give centre 3 and radius 3.5.
TargetGroup::Sphere TargetGroup::Bounds() const {
    const auto counts = [](const Target& target) { return target.object && target.weight > 0.0f; };

    Sphere sphere;
    float totalWeight = 0.0f;
    for (const Target& target : targets) {
        if (!counts(target)) continue;
        sphere.centre += target.object->position() * target.weight;
        totalWeight += target.weight;
    }
    if (totalWeight == 0.0f) return {object().position()};

    sphere.centre /= totalWeight;
    for (const Target& target : targets) {
        if (!counts(target)) continue;
        sphere.radius =
            std::max(sphere.radius, glm::distance(sphere.centre, target.object->position()) + target.radius);
    }
    return sphere;
}

}  // namespace engine
