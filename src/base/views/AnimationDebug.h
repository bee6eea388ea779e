// Handles for trying out a timeline or an animator by hand while developing; the game never calls them.
#pragma once

#include <string>

#include "platform/animation/Animator.h"
#include "platform/animation/Timeline.h"
#include "schema/ValueTypes.h"

struct TimelineDirector_Debug_MBeh : Behaviour {
    Ref<TimelineDirector> _director;
    FIELDS(_director)

    [[nodiscard]] PlayState IsPlaying() const { return _director ? _director->state() : PlayState::Paused; }
    [[nodiscard]] double Time() const { return _director ? _director->time() : 0; }

    void Play() { _director->Play(); }
    void PauseToggle() { _director->isPlaying() ? Pause() : Resume(); }
    void Pause() { _director->Pause(); }
    void Resume() { _director->Resume(); }
    void Stop() { _director->Stop(); }

    void OnCreate() override;
};

struct Animator_Debug_MBeh : Behaviour {
    Ref<Animator> _anim;
    Ref<IProvider<Ref<SceneObject>>> _animOverride;  // when set, its object's animator is used
    std::string _stateName;
    std::string _stateName2;
    int _layer = 0;
    FIELDS(_anim, _animOverride, _stateName, _stateName2, _layer)

    [[nodiscard]] Ref<Animator> GetAnim() const {
        return _animOverride ? _animOverride->Get()->Get<Animator>() : _anim;
    }

    [[nodiscard]] AnimatorTransitionInfo TransitionInfo() const { return GetAnim()->CurrentTransition(_layer); }
    [[nodiscard]] float Duration() const { return TransitionInfo().duration; }
    [[nodiscard]] float NormalizedTime() const { return TransitionInfo().normalizedTime; }
    [[nodiscard]] bool AnyState() const { return TransitionInfo().anyState; }
    [[nodiscard]] ::DurationUnit DurationUnit() const { return TransitionInfo().durationUnit; }
    [[nodiscard]] std::string ToStr() const;

    void SwapState() { _stateName.swap(_stateName2); }
    // With `isFixedTime` the times are seconds, and otherwise lengths of a state.
    void Play(bool isFixedTime, float time);
    void CrossFade(bool isFixedTime, float transitionDuration, float timeOffset, float normalizedTransitionTime);
};
