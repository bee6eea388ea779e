// Plays clips on an object and its children through a state machine. A layer starts in its first
// state; later layers override earlier ones where their clips say something. A property that some
// state animates rests at its designed value in the others. Times are seconds, or lengths of a
// state where a name says "normalized".
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/Rig.h"
#include "platform/content/CallList.h"
#include "platform/core/Hash.h"
#include "platform/scene/Behaviour.h"

namespace engine {

// The number that stands for a state's or a parameter's name.
[[nodiscard]] constexpr int AnimHash(std::string_view name) { return HashName(name); }

// An argument that names a state or a parameter, by its text or by its hash.
struct AnimName {
    AnimName() = default;
    AnimName(int nameHash) : hash(nameHash) {}
    AnimName(std::string_view name) : hash(AnimHash(name)), text(name) {}
    AnimName(const char* name) : AnimName(std::string_view(name)) {}
    AnimName(const std::string& name) : AnimName(std::string_view(name)) {}

    void Load(const FieldReader& value);

    int hash = 0;
    std::string_view text;  // only for messages
};

struct AnimatorState {
    std::string name;
    Ref<AnimationClip> clip;  // unset for a state that rests
    float speed = 1.0f;
    int layer = 0;
    FIELDS(name, clip, speed, layer)
};

// Taken as soon as all the conditions that it states hold; the first listed wins.
struct AnimatorTransition {
    std::string from;  // empty for any state; only such a transition interrupts another
    std::string to;
    std::string trigger;  // must be set, and is used up
    std::string integer;  // must equal `equals`
    int equals = 0;
    std::optional<float> exitTime;  // the normalized time that `from` must have reached
    float seconds = 0.0f;           // of the cross-fade
    FIELDS(from, to, trigger, integer, equals, exitTime, seconds)
};

struct AnimatorStateInfo {
    int nameHash = 0;
    float length = 0.0f;           // of its clip, at speed 1
    float speed = 1.0f;            // the state's own
    float speedMultiplier = 1.0f;  // the animator's
    float normalizedTime = 0.0f;   // keeps growing past 1

    [[nodiscard]] bool IsName(AnimName name) const { return name.hash == nameHash; }
};

enum class DurationUnit { Fixed, Normalized };

// All zero while there is no transition.
struct AnimatorTransitionInfo {
    float duration = 0.0f;
    DurationUnit durationUnit = DurationUnit::Fixed;
    float normalizedTime = 0.0f;
    bool anyState = false;
};

class Animator;

// A handle to one clip that an animator plays in place of its state machine. It goes stale, and
// does nothing, once it is ended or the animator is given another clip.
class ClipPlayback {
public:
    ClipPlayback() = default;

    [[nodiscard]] bool isActive() const;
    void SetSpeed(float speed) const;
    // Moves on by `seconds` times its speed and shows that pose at once.
    void Advance(float seconds) const;
    // Hands the animator back to its state machine.
    void End() const;

private:
    friend class Animator;
    ClipPlayback(Ref<Animator> animator, int serial) : _animator(animator), _serial(serial) {}

    Ref<Animator> _animator;
    int _serial = 0;
};

class Animator : public Behaviour {
public:
    // Stands for whichever layer holds the named state.
    static constexpr int kAnyLayer = -1;

    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::map<std::string, CallList> events;  // by clip event; a state that is fading out raises none
    float speed = 1.0f;
    bool realTime = false;   // ignores the time scale
    bool rootMotion = true;  // when off, clips do not move or turn the animator's own object
    FIELDS(states, transitions, events, speed, realTime, rootMotion)

    Animator() { RunIn(Phase::Animation); }

    // Enter a state, also the current one, at once; the pose follows with the next step. An unknown
    // state is an error. Deactivating the object resets the states and triggers.
    void Play(AnimName state, int layer = kAnyLayer, float normalizedTime = 0.0f);
    void PlayInFixedTime(AnimName state, int layer = kAnyLayer, float seconds = 0.0f);

    // The duration counts lengths of the state being left, the offset lengths of the one entered;
    // the fade begins with the share `normalizedTransitionTime` already done.
    void CrossFade(AnimName state, float normalizedDuration, int layer = kAnyLayer, float normalizedOffset = 0.0f,
                   float normalizedTransitionTime = 0.0f);
    void CrossFadeInFixedTime(AnimName state, float seconds, int layer = kAnyLayer, float offsetSeconds = 0.0f,
                              float normalizedTransitionTime = 0.0f);

    // A trigger stays set until a transition uses it up or it is reset.
    void SetTrigger(AnimName trigger);
    void ResetTrigger(AnimName trigger);
    void SetInteger(AnimName name, int value);
    [[nodiscard]] int GetInteger(AnimName name) const;

    // During a transition, the current state is the one being left.
    [[nodiscard]] AnimatorStateInfo CurrentState(int layer = 0);
    [[nodiscard]] AnimatorTransitionInfo CurrentTransition(int layer = 0);
    [[nodiscard]] bool IsInTransition(int layer = 0);

    // Steps by `seconds` and shows the pose at once, as every frame does.
    void Advance(float seconds);

    // A stopped animator stays enabled, but frames pass it by.
    void StartPlayback() { _isStopped = false; }
    void StopPlayback() { _isStopped = true; }

    ClipPlayback PlayClip(Ref<AnimationClip> clip);

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnPhase(Phase phase) override;

private:
    friend class ClipPlayback;

    // A position in a clip.
    struct Cursor {
        int state = -1;
        double seconds = 0.0;
        bool isFresh = true;  // events exactly at `seconds` are still due
    };

    struct Fade {
        Cursor target;
        float seconds = 0.0f;
        AnimatorTransitionInfo info;
        bool isFromHeldPose = false;  // it interrupted another fade, whose mix it starts from
    };

    struct Layer {
        Cursor current;
        std::optional<Fade> fade;
        Pose shown;
        Pose held;
    };

    struct SingleClip {
        Ref<AnimationClip> clip;
        Rig rig;
        Cursor cursor;
        float speed = 1.0f;
        int serial = 0;
    };

    void EnsureLayers();
    void ResetLayers();
    Layer& LayerAt(int layer);
    [[nodiscard]] int StateIndex(AnimName state, int layer) const;
    [[nodiscard]] float LengthOf(int state) const;
    [[nodiscard]] float NormalizedTimeOf(const Cursor& cursor) const;

    void Enter(int state, float offsetSeconds, float fadeSeconds, const AnimatorTransitionInfo& info);
    void AdvanceLayer(int index, float seconds);
    void TakeTransition(int layer);
    [[nodiscard]] bool IsDue(const AnimatorTransition& transition, const Cursor& cursor) const;
    void MoveCursor(Cursor& cursor, const Ref<AnimationClip>& clip, double seconds);
    void ShowLayers();
    void Sample(const Cursor& cursor, Pose& pose) const;
    void AdvanceSingleClip(float seconds);
    void RaiseEvents();

    Rig _rig;
    Pose _pose;
    Pose _enteredPose;
    std::vector<Layer> _layers;
    std::vector<int> _triggers;
    std::map<int, int> _integers;
    SingleClip _single;
    std::vector<CallList*> _dueEvents;
    size_t _nextEvent = 0;
    bool _isStopped = false;
};

}  // namespace engine
