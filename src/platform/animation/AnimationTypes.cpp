/*
 * Registers the animation types, among them the timeline tracks and the camera types, so that
 * content can name them. It also names three operations that content can call: SetTrigger on an
 * animator, and Play and Stop on a timeline director.
 */
#include "platform/PlatformTypes.h"
#include "platform/animation/Animator.h"
#include "platform/animation/TimelineTracks.h"
#include "platform/content/TypeRegistry.h"

namespace engine {

void RegisterAnimationTypes(TypeRegistry& types) {
    types.Add<AnimationClip>();
    types.Add<Animator>();
    types.Operation("SetTrigger", &Animator::SetTrigger);

    types.Add<TimelineDirector>();
    types.Operation("Play", &TimelineDirector::Play);
    types.Operation("Stop", &TimelineDirector::Stop);
    types.Add<AnimationTrack>();
    types.Add<ActivationTrack>();
    types.Add<TransformTweenTrack>();
    types.Add<CameraTrack>();
    types.Add<SignalTrack>();

    types.Add<CameraBrain>();
    types.Add<VirtualCamera>();
    types.Add<CameraOffset>();
    types.Add<TargetGroup>();
    types.Add<ImpulseSource>();
    types.Add<CameraShake>();
}

}  // namespace engine
