/*
 * Moves a timeline director to a given time, plays it, and edits its tracks and clips by name.
 * Clip lookups go through FindClip, which points into the track itself, so the camera that
 * SetCamClip writes lands in the director's own clip. SetTrTweenValues leaves the clip as it is
 * and instead gives the director the objects behind the clip's two reference names.
 */
#include "base/views/TimelineDirectorExtensions.h"

#include <fmt/format.h>

#include "platform/animation/TimelineTracks.h"
#include "platform/core/Log.h"

namespace TimelineDirectorExtensions {

namespace {

// Gives the first clip that `matches` accepts, or null. The position restarts with each track: if
// two tracks share the name and hold 2 and 3 clips, index 2 finds nothing in the first and gives
// the last clip of the second.
template <class Matches>
TimelineClip* FindClip(const TimelineDirector& director, std::string_view streamName, Matches matches) {
    for (const auto& track : director.tracks) {
        if (track->name != streamName) continue;
        for (size_t i = 0; i < track->clipCount(); ++i) {
            if (matches(track->ClipAt(i), static_cast<int>(i))) return &track->ClipAt(i);
        }
    }
    return nullptr;
}

}  // namespace

void PlaceAt(Ref<TimelineDirector> director, float time) {
    director->SetTime(time);
    director->Evaluate();
    director->Pause();
}

void PlaceAtDeferred(Ref<TimelineDirector> director, float time) {
    director->SetTime(time);
    director->EvaluateDeferred();
    director->Pause();
}

// A quarter of a timeline of 4 seconds, 0.25, is second 1.
void PlaceAtNormalized(Ref<TimelineDirector> director, float normalizedTime) {
    PlaceAt(director, Math::Lerp(0, static_cast<float>(director->duration()), normalizedTime));
}

Routine PlayAndOnComplete(Ref<TimelineDirector> director, std::function<void()> onComplete) {
    director->Play();
    if (!onComplete) co_return;
    // Waits for the full duration, whatever time the director started from.
    co_await Seconds(static_cast<float>(director->duration()));
    onComplete();
}

void Bind(Ref<TimelineDirector> director, std::string_view streamName, Ref<SceneObject> target) {
    for (const auto& track : director->tracks) {
        if (track->name == streamName) track->target = target;
    }
}

// A null behaviour binds null, which clears the target of those tracks.
void Bind(Ref<TimelineDirector> director, std::string_view streamName, Ref<Behaviour> target) {
    Bind(director, streamName, target ? Ref<SceneObject>(target->object()) : nullptr);
}

TimelineClip* GetClip(Ref<TimelineDirector> director, std::string_view streamName, std::string_view clipName) {
    return FindClip(*director, streamName, [&](const TimelineClip& clip, int) { return clip.name == clipName; });
}

TimelineClip* GetClip(Ref<TimelineDirector> director, std::string_view streamName, int index) {
    return FindClip(*director, streamName, [&](const TimelineClip&, int position) { return position == index; });
}

void SetTrTweenValues(Ref<TimelineDirector> director, std::string_view streamName, std::string_view clipName,
                      Ref<SceneObject> start, Ref<SceneObject> end) {
    // Null here means either that no clip has the name or that the first one found is not a
    // transform tween; both end in the error below.
    const auto* tween = GetClipAsset<TransformTweenClip>(director, streamName, clipName);
    if (!tween) {
        throw Error(
            fmt::format("{} has no transform tween \"{}\" on \"{}\"", director->Describe(), clipName, streamName));
    }
    // An empty reference name is only logged, and the value is still set under it.
    if (tween->from.name.empty()) Log::Info(" startName == 0 ");
    if (tween->to.name.empty()) Log::Info(" endName == 0 ");
    director->SetReferenceValue(tween->from.name, start);
    director->SetReferenceValue(tween->to.name, end);
}

void SetCamClip(Ref<TimelineDirector> director, std::string_view trackName, int index, Ref<VirtualCamera> camera) {
    // The cast passes null on, so a missing clip and a clip of another kind raise the same error.
    auto* shot = dynamic_cast<CameraShot*>(GetClip(director, trackName, index));
    if (!shot) throw Error(fmt::format("{} has no camera shot {} on \"{}\"", director->Describe(), index, trackName));
    shot->camera.value = camera;
}

}  // namespace TimelineDirectorExtensions
