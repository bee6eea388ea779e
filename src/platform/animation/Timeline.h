// Timelines: tracks of clips along one time axis, and the director that plays or scrubs them.
// Times are seconds.
//
// A playing director writes every frame, after the animators. A paused one writes only in a frame
// in which it is evaluated, so an animator takes over again as soon as scrubbing ends.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Fields.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/SceneObject.h"

namespace engine {

class TimelineDirector;

// A reference of a clip that code can replace, by its name, through the director.
template <class T>
struct ExposedRef {
    std::string name;
    Ref<T> value;  // holds while the director has nothing under the name
    FIELDS(name, value)
};

struct TimelineClip {
    virtual ~TimelineClip() = default;

    std::string name;
    float start = 0.0f;
    float duration = 0.0f;
    FIELDS(name, start, duration)

    // A float, so that a tween of the time can reach the very end.
    [[nodiscard]] virtual float end() const { return start + duration; }
};

// What a track is told when it is evaluated.
struct TimelineStep {
    const TimelineDirector& director;
    double time = 0.0;
    bool isPlaying = false;  // false while it is scrubbed
    unsigned seekCount = 0;

    // True once a callback has set the director's time or stopped it.
    [[nodiscard]] bool isStale() const;
};

struct TimelineTrack : Object {
    std::string name;         // the stream name; several tracks may share one
    Ref<SceneObject> target;  // the bound object; a track that needs one is skipped without it
    FIELDS(name, target)

    [[nodiscard]] virtual size_t clipCount() const = 0;
    [[nodiscard]] virtual TimelineClip& ClipAt(size_t index) = 0;

    virtual void Evaluate(const TimelineStep& step) = 0;
    // The time was set, not reached by playing.
    virtual void OnSeek(double /*time*/) {}
    // The director stopped: let go of whatever is held.
    virtual void Release() {}
};

// A track whose clips are all of one kind, in order of their start.
template <class Clip>
struct TrackOf : TimelineTrack {
    std::vector<Clip> clips;
    FIELDS(FieldsOf<TimelineTrack>(*this), clips)

    [[nodiscard]] size_t clipCount() const override { return clips.size(); }
    [[nodiscard]] TimelineClip& ClipAt(size_t index) override { return clips.at(index); }
};

enum class PlayState { Paused, Playing };

// What a director does on reaching its end. Objects keep their last pose in every case.
enum class TimelineEnd { Stop, Hold, Loop };

class TimelineDirector : public Behaviour {
public:
    std::vector<std::shared_ptr<TimelineTrack>> tracks;
    float minDuration = 0.0f;  // lets it last beyond its last clip
    TimelineEnd atEnd = TimelineEnd::Stop;
    bool realTime = false;  // ignores the time scale
    bool playOnEnable = false;
    FIELDS(tracks, minDuration, atEnd, realTime, playOnEnable)

    Event<> played;
    Event<> paused;
    Event<> stopped;

    TimelineDirector() { RunIn(Phase::Timelines); }

    [[nodiscard]] PlayState state() const { return _state; }
    [[nodiscard]] bool isPlaying() const { return _state == PlayState::Playing; }
    [[nodiscard]] double duration() const;
    [[nodiscard]] double time() const { return _time; }
    // Shows nothing by itself, and passes no signals.
    void SetTime(double seconds);

    // Plays on from the current time.
    void Play();
    void Pause();
    // Plays on after a pause; a stopped director stays stopped.
    void Resume();
    // Rewinds and lets go of the camera. Disabling the director also stops it.
    void Stop();

    // Shows the current time at once.
    void Evaluate();
    // Shows the current time in the next timeline phase.
    void EvaluateDeferred() { _isEvaluationDue = true; }

    // Makes the tracks let go of the camera and of the objects they had looked up.
    void Rebuild();

    void SetReferenceValue(const std::string& name, Ref<Object> value) { _references[name] = value; }

    template <class T>
    [[nodiscard]] Ref<T> Resolve(const ExposedRef<T>& reference) const {
        const auto found = reference.name.empty() ? _references.end() : _references.find(reference.name);
        return found == _references.end() ? reference.value : found->second.template As<T>();
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnPhase(Phase phase) override;

private:
    friend struct TimelineStep;

    void Advance(double seconds);
    // False when a track's callback moved or stopped the director.
    bool EvaluateTracks(bool isPlaying);

    std::map<std::string, Ref<Object>> _references;
    PlayState _state = PlayState::Paused;
    double _time = 0.0;
    unsigned _seekCount = 0;
    bool _isStopped = true;
    bool _isEvaluationDue = false;
};

}  // namespace engine
