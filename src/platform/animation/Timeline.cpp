/*
 * Keeps the director's time, moves it on in the timeline phase and evaluates the tracks in their
 * order. Callbacks run along the way and may seek or stop the director; SetTime, which Stop also
 * goes through, raises the seek count, and a step that carries an older count is abandoned.
 */
#include "platform/animation/Timeline.h"

#include <algorithm>
#include <cmath>

#include "platform/time/Clock.h"

namespace engine {

bool TimelineStep::isStale() const { return director._seekCount != seekCount; }

double TimelineDirector::duration() const {
    float end = minDuration;
    for (const auto& track : tracks) {
        for (size_t i = 0; i < track->clipCount(); ++i) end = std::max(end, track->ClipAt(i).end());
    }
    return end;
}

void TimelineDirector::SetTime(double seconds) {
    _time = std::clamp(seconds, 0.0, duration());
    ++_seekCount;
    for (const auto& track : tracks) track->OnSeek(_time);
}

void TimelineDirector::Play() {
    if (isPlaying()) return;
    _state = PlayState::Playing;
    _isStopped = false;
    played.RaiseGuarded();
}

void TimelineDirector::Pause() {
    if (!isPlaying()) return;
    _state = PlayState::Paused;
    paused.RaiseGuarded();
}

void TimelineDirector::Resume() {
    if (!_isStopped) Play();
}

void TimelineDirector::Stop() {
    _state = PlayState::Paused;
    // A pending evaluation would otherwise show time 0 after the stop.
    _isEvaluationDue = false;
    SetTime(0.0);
    Rebuild();
    // The flag is set before the event is raised, so a handler that calls Stop again does not
    // raise it twice.
    if (!std::exchange(_isStopped, true)) stopped.RaiseGuarded();
}

// Evaluating again in the timeline phase keeps this frame's animators from painting over it.
void TimelineDirector::Evaluate() {
    EvaluateDeferred();
    EvaluateTracks(false);
}

void TimelineDirector::Rebuild() {
    for (const auto& track : tracks) track->Release();
}

void TimelineDirector::OnEnable() {
    if (playOnEnable) Play();
}

void TimelineDirector::OnDisable() { Stop(); }

void TimelineDirector::OnPhase(Phase) {
    const bool isDue = std::exchange(_isEvaluationDue, false);
    if (isPlaying()) {
        Advance(realTime ? Clock::unscaledDeltaTime() : Clock::deltaTime());
    } else if (isDue) {
        EvaluateTracks(false);
    }
}

void TimelineDirector::Advance(double seconds) {
    const double end = duration();
    const double reached = _time + seconds;
    // The end itself is evaluated before stopping or looping, so clips and signals there are not
    // missed.
    _time = std::min(reached, end);
    if (!EvaluateTracks(true) || !isPlaying() || reached < end) return;

    if (atEnd == TimelineEnd::Stop) {
        Stop();
    } else if (atEnd == TimelineEnd::Loop && end > 0.0) {
        SetTime(0.0);
        // The rewind goes through SetTime, but the remainder does not. With an end of 4 and 4.5
        // reached, tracks seek to 0 and are then played to 0.5, so signals in between still run.
        _time = std::fmod(reached, end);
        EvaluateTracks(true);
    }
}

// One faulty track must not keep the others, signals above all, from running.
bool TimelineDirector::EvaluateTracks(bool isPlaying) {
    // Scrubbing counts as well: after it, Resume plays and Stop raises its event again.
    _isStopped = false;
    const TimelineStep step{*this, _time, isPlaying, _seekCount};
    for (const auto& track : tracks) {
        Guarded(*this, [&] { track->Evaluate(step); });
        if (step.isStale()) return false;
    }
    return true;
}

}  // namespace engine
