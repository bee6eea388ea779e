/*
 * Turns the time of a step into poses, activity, positions, camera shots and signal calls.
 * Animation and camera tracks share the fade weights computed at the top. Searches and overlaps
 * rely on clips being sorted by start. Tweens and signals remember where they are between steps,
 * so Release and OnSeek must reset them when the director stops or jumps.
 */
#include "platform/animation/TimelineTracks.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/Animator.h"

namespace engine {

namespace {

// Rises smoothly from 0 to 1 over `span` seconds; without a span it is 1 throughout.
float Ramp(double seconds, float span) {
    return span > 0.0f ? Eased(Ease::InOutSine, static_cast<float>(seconds / span)) : 1.0f;
}

template <class Clip>
float FadeInOf(const std::vector<Clip>& clips, size_t index) {
    // A gap gives a negative overlap, and the clip's own fade wins. If the clip before ends at 3
    // and this one starts at 2 with a fade of 0.5, it fades in over 1 second.
    const float overlap = index > 0 ? clips[index - 1].end() - clips[index].start : 0.0f;
    return std::max(clips[index].fadeIn, overlap);
}

template <class Clip>
float WeightAt(const std::vector<Clip>& clips, size_t index, double time) {
    const Clip& clip = clips[index];
    return Ramp(time - clip.start, FadeInOf(clips, index)) * Ramp(clip.end() - time, clip.fadeOut);
}

// The end is excluded, so where two clips meet only the later one covers the joint.
bool Covers(const TimelineClip& clip, double time) { return time >= clip.start && time < clip.end(); }

// True when the director stands at its end and the clip reaches that far.
bool CoversEnd(const TimelineClip& clip, const TimelineStep& step) {
    return step.time >= clip.end() && clip.end() >= step.director.duration();
}

}  // namespace

void AnimationTrack::Evaluate(const TimelineStep& step) {
    if (!target) return;
    // Clips are bound only when the target changes, so they must be in the track by then; Sample
    // throws for one that was not added.
    if (_rig.root() != target) {
        _rig.SetRoot(target);
        for (const AnimationTrackClip& clip : clips) _rig.Add(*clip.clip);
    }

    const Ref<Animator> animator = target->Find<Animator>();
    if (animator && animator->enabled()) {
        // An enabled animator supplies a fresh pose to blend over. Without one, reading would
        // return this track's own last output, and partial weights would pile up from frame to
        // frame; hence the rest pose below.
        _rig.Read(_pose);
    } else {
        _pose = _rig.rest();
    }

    // The first clip is sampled even before its start, where the clamp below holds its first pose.
    for (size_t i = 0; i < clips.size() && (i == 0 || step.time >= clips[i].start); ++i) {
        // Once the next clip has faded in, this one no longer contributes. A next clip that starts
        // at 2 with a fade of 1 replaces it from 3 on.
        const bool isReplaced = i + 1 < clips.size() && step.time >= clips[i + 1].start + FadeInOf(clips, i + 1);
        if (isReplaced) continue;

        const AnimationTrackClip& clip = clips[i];
        // Starting from the current pose makes properties that this clip does not animate blend
        // with themselves and so stay unchanged.
        _clipPose = _pose;
        _rig.Sample(*clip.clip, (std::clamp<double>(step.time, clip.start, clip.end()) - clip.start) * clip.speed,
                    _clipPose);
        _rig.Blend(_pose, _clipPose, WeightAt(clips, i, step.time));
    }
    _rig.Write(_pose);
}

void ActivationTrack::Evaluate(const TimelineStep& step) {
    if (!target) return;
    target->SetActive(std::ranges::any_of(
        clips, [&](const TimelineClip& clip) { return Covers(clip, step.time) || CoversEnd(clip, step); }));
}

void TransformTweenTrack::Evaluate(const TimelineStep& step) {
    const auto next = std::ranges::upper_bound(clips, step.time, {}, &TimelineClip::start);
    if (!target || next == clips.begin()) return;

    const TransformTweenClip& clip = *(next - 1);
    // The start position is taken once, when another clip becomes current, and not from a target
    // that is already moving.
    if (std::exchange(_begun, &clip) != &clip) _beginPosition = target->position();
    const Ref<SceneObject> from = step.director.Resolve(clip.from);
    const Ref<SceneObject> to = step.director.Resolve(clip.to);
    if (!to) return;

    const float share =
        step.time >= clip.end() ? 1.0f : Eased(clip.ease, static_cast<float>((step.time - clip.start) / clip.duration));
    target->SetPosition(glm::mix(from ? from->position() : _beginPosition, to->position(), share));
}

void CameraTrack::Evaluate(const TimelineStep& step) {
    // Scrubbing to the end must hand the camera back, as nothing will ever stop that director.
    const bool holdsEnd = step.isPlaying && step.director.atEnd != TimelineEnd::Stop;

    CameraBrain::Shots shots;
    for (size_t i = 0; i < clips.size(); ++i) {
        if (!Covers(clips[i], step.time) && !(holdsEnd && CoversEnd(clips[i], step))) continue;
        if (const Ref<VirtualCamera> camera = step.director.Resolve(clips[i].camera)) {
            // Each new shot pushes the former upper one down, so of three overlapping shots the
            // last two remain. A single shot is always the upper one.
            shots = {shots.upper, {camera, WeightAt(clips, i, step.time)}};
        }
    }

    Ref<CameraBrain> brain;
    if (shots.upper.camera) brain = target ? target->Get<CameraBrain>() : CameraBrain::Main();
    // The old brain must be released before the reference to it is replaced, also when no shot is
    // left.
    if (brain != _overridden) Release();
    _overridden = brain;
    if (brain) brain->SetOverride(this, shots);
}

void CameraTrack::Release() {
    if (_overridden) _overridden->ClearOverride(this);
    _overridden = {};
}

void SignalTrack::Evaluate(const TimelineStep& step) {
    while (step.isPlaying && !step.isStale() && _next < clips.size() && clips[_next].start <= step.time) {
        // The index moves on before the calls run, because a call may seek and have OnSeek set it
        // anew. The step is then stale and the loop ends.
        clips[_next++].calls.Invoke();
    }
}

void SignalTrack::OnSeek(double time) {
    // A signal exactly at the new time is still ahead and runs once playing goes on.
    _next = std::ranges::lower_bound(clips, time, {}, &TimelineClip::start) - clips.begin();
}

}  // namespace engine
