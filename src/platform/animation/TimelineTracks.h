// The kinds of timeline track. Times are seconds.
#pragma once

#include <limits>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/Rig.h"
#include "platform/animation/Timeline.h"
#include "platform/animation/cameras/CameraBrain.h"
#include "platform/content/CallList.h"

namespace engine {

// A clip that fades in and out over what lies beneath it. Where it overlaps the clip before, the
// overlap is its fade in.
struct FadingClip : TimelineClip {
    float fadeIn = 0.0f;
    float fadeOut = 0.0f;
    FIELDS(FieldsOf<TimelineClip>(*this), fadeIn, fadeOut)
};

struct AnimationTrackClip : FadingClip {
    Ref<AnimationClip> clip;
    float speed = 1.0f;
    FIELDS(FieldsOf<FadingClip>(*this), clip, speed)

    // Without a duration, the clip plays once.
    [[nodiscard]] float end() const override {
        return duration > 0.0f ? start + duration : start + clip->length() / speed;
    }
};

// Plays clips on its target, over the pose that the target's animator gives it, if it has one. The
// first pose holds before the first clip and a clip's last pose after it, unless it fades there.
// Clip events are not raised; use signals.
struct AnimationTrack : TrackOf<AnimationTrackClip> {
    void Evaluate(const TimelineStep& step) override;

private:
    Rig _rig;
    Pose _pose;
    Pose _clipPose;
};

// Its target is active during its clips, and at the end if a clip reaches that far.
struct ActivationTrack : TrackOf<TimelineClip> {
    void Evaluate(const TimelineStep& step) override;
};

struct TransformTweenClip : TimelineClip {
    ExposedRef<SceneObject> from;  // when unset, where the target stood as the clip began
    ExposedRef<SceneObject> to;
    Ease ease = Ease::InOutSine;
    FIELDS(FieldsOf<TimelineClip>(*this), from, to, ease)
};

// Carries its target from one object's world position to another's; both may be moving.
struct TransformTweenTrack : TrackOf<TransformTweenClip> {
    void Evaluate(const TimelineStep& step) override;
    void Release() override { _begun = nullptr; }

private:
    const TransformTweenClip* _begun = nullptr;
    Vec3 _beginPosition;
};

struct CameraShot : FadingClip {
    ExposedRef<VirtualCamera> camera;
    FIELDS(FieldsOf<FadingClip>(*this), camera)
};

// During its shots, overrides the priorities of the brain on its target (by default the main
// camera's). After a shot that does not fade out, the brain blends back by itself.
struct CameraTrack : TrackOf<CameraShot> {
    void Evaluate(const TimelineStep& step) override;
    void Release() override;

private:
    Ref<CameraBrain> _overridden;
};

struct Signal : TimelineClip {
    CallList calls;
    FIELDS(FieldsOf<TimelineClip>(*this), calls)
};

// Runs a signal's calls when playing reaches it; scrubbing passes signals by.
struct SignalTrack : TrackOf<Signal> {
    void Evaluate(const TimelineStep& step) override;
    void OnSeek(double time) override;

private:
    size_t _next = 0;
};

}  // namespace engine
