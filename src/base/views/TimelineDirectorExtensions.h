// What the game does with timelines: freezing one at a time, waiting for one, and pointing its tracks and clips at
// objects of other scenes. Times are seconds.
#pragma once

#include <functional>
#include <string_view>

#include "platform/animation/Timeline.h"
#include "platform/time/Routine.h"
#include "schema/UsingEngine.h"

namespace engine {
class VirtualCamera;
}

namespace TimelineDirectorExtensions {

// All three leave the director paused. The deferred one shows the time with the next timeline phase.
void PlaceAt(Ref<TimelineDirector> director, float time);
void PlaceAtDeferred(Ref<TimelineDirector> director, float time);
void PlaceAtNormalized(Ref<TimelineDirector> director, float normalizedTime);

// For the scheduler. The callback, if any, comes after the whole duration, even if the director is stopped meanwhile.
Routine PlayAndOnComplete(Ref<TimelineDirector> director, std::function<void()> onComplete);

// Binds every track of that name; a behaviour stands for its object.
void Bind(Ref<TimelineDirector> director, std::string_view streamName, Ref<SceneObject> target);
void Bind(Ref<TimelineDirector> director, std::string_view streamName, Ref<Behaviour> target);

// These search the tracks of that name in order, and give null when none has such a clip.
[[nodiscard]] TimelineClip* GetClip(Ref<TimelineDirector> director, std::string_view streamName,
                                    std::string_view clipName);
[[nodiscard]] TimelineClip* GetClip(Ref<TimelineDirector> director, std::string_view streamName, int index);

// Also null when the clip is of another kind.
template <std::derived_from<TimelineClip> Kind>
[[nodiscard]] Kind* GetClipAsset(Ref<TimelineDirector> director, std::string_view streamName,
                                 std::string_view clipName) {
    return dynamic_cast<Kind*>(GetClip(director, streamName, clipName));
}

// For both, a missing clip is an error.
void SetTrTweenValues(Ref<TimelineDirector> director, std::string_view streamName, std::string_view clipName,
                      Ref<SceneObject> start, Ref<SceneObject> end);
void SetCamClip(Ref<TimelineDirector> director, std::string_view trackName, int index, Ref<VirtualCamera> camera);

}  // namespace TimelineDirectorExtensions
