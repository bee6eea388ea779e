#include "platform/PlatformTypes.h"
#include "platform/animation/Animator.h"
#include "platform/animation/TimelineTracks.h"
#include "platform/content/TypeRegistry.h"

void RegisterAnimationTypes(TypeRegistry& types) {
    types.Add<AnimationClip>("AnimationClip");
    types.Add<Animator>("Animator");
    types.Operation("SetTrigger", &Animator::SetTrigger);

    types.Add<TimelineDirector>("TimelineDirector");
    types.Operation("Play", &TimelineDirector::Play);
    types.Operation("Stop", &TimelineDirector::Stop);
    types.Add<AnimationTrack>("AnimationTrack");
    types.Add<ActivationTrack>("ActivationTrack");
    types.Add<TransformTweenTrack>("TransformTweenTrack");
    types.Add<CameraTrack>("CameraTrack");
    types.Add<SignalTrack>("SignalTrack");

    types.Add<CameraBrain>("CameraBrain");
    types.Add<VirtualCamera>("VirtualCamera");
    types.Add<CameraOffset>("CameraOffset");
    types.Add<TargetGroup>("TargetGroup");
    types.Add<ImpulseSource>("ImpulseSource");
    types.Add<CameraShake>("CameraShake");
}
