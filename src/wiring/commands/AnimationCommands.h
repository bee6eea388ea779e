// Commands for animators, timelines and virtual cameras.
#pragma once

#include "base/views/TimelineDirectorExtensions.h"
#include "base/wiring/Commands.h"
#include "base/wiring/Providers.h"
#include "platform/animation/Animator.h"
#include "platform/animation/cameras/VirtualCamera.h"
#include "platform/core/Log.h"
#include "platform/graphics/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Scheduler.h"

// Cross-fades to a state. The duration and the offset are seconds or, when normalized, lengths of a state.
struct CfCmd_Anim_Play : CfCmd_Base {
    bool _initAnimFromChildren = false;
    Ref<SceneObject> _animParent;
    Ref<ISceneObjectProvider> _providerOverride;
    // Either lookup in Run overwrites this, so a value set here counts only without a provider and
    // with _initAnimFromChildren off. The provider goes before the children.
    Ref<Animator> _anim;
    std::string _stateName;
    int _layer = 0;
    bool _isNormalizedTransition = false;
    float _transitionDuration = 0.2f;
    float _timeOffset = 0;
    FIELDS(_initAnimFromChildren, _animParent, _providerOverride, _anim, _stateName, _layer, _isNormalizedTransition,
           _transitionDuration, _timeOffset)

    void Run() override {
        // Looked up at every run, since the look that carries the animator can be exchanged.
        if (_providerOverride.object()) {
            _anim = _providerOverride->Get()->Get<Animator>();
        } else if (_initAnimFromChildren) {
            _anim = _animParent->FindInChildren<Animator>();
        }

        // The same numbers mean different times in the two branches. With a duration of 0.2 and a
        // state of 2 seconds, the normalized fade takes 0.4 seconds and the other one 0.2.
        if (_isNormalizedTransition) {
            _anim->CrossFade(_stateName, _transitionDuration, _layer, _timeOffset);
        } else {
            _anim->CrossFadeInFixedTime(_stateName, _transitionDuration, _layer, _timeOffset);
        }
    }
};
// The plain struct holds the command's fields and logic; this behaviour form is the one that
// RegisterCfCmdTypes registers.
struct CfCmd_Anim_Play_MBeh : CfCmd_Base_T_MBeh<CfCmd_Anim_Play> {};

// `_onComplete` runs after the timeline's whole duration, by the timeline's own clock.
struct CfCmd_TimelineDirector_Play : CfCmd_Base {
    bool _isPlay = true;
    bool _isStartAt0 = false;
    Ref<TimelineDirector> _timelineDirector;
    CommandList _onComplete;
    FIELDS(_isPlay, _isStartAt0, _timelineDirector, _onComplete)

    void Run() override { _isPlay ? Play() : Stop(); }

private:
    void Play() {
        // Has to come before either way of playing. Without it the timeline goes on from the time
        // it stands at.
        if (_isStartAt0) _timelineDirector->SetTime(0);
        // With nothing to run at the end, no routine is started and _corHandle stays as it was.
        if (_onComplete.empty()) return _timelineDirector->Play();

        // The callback reads _onComplete through this when the timeline ends, so the command has
        // to live that long; pin() is passed along for that.
        const auto complete = [this] { CfCmd_Extensions::Run(_onComplete); };
        _corHandle = Scheduler::Run(TimelineDirectorExtensions::PlayAndOnComplete(_timelineDirector, complete),
                                    RealTimeIf(_timelineDirector->realTime), pin());
    }

    // Ending the wait keeps _onComplete from running after a stop. EntAction_Director_Play_MBeh
    // differs here: its stop runs its own after-actions. The handle belongs to this command, so
    // waits that other commands began for the same timeline are not reached.
    void Stop() {
        _corHandle.Stop();
        _timelineDirector->Stop();
    }

    RoutineHandle _corHandle;  // Of the latest wait only.
};
struct CfCmd_TimelineDirector_Play_MBeh : CfCmd_Base_T_MBeh<CfCmd_TimelineDirector_Play> {};

struct CfCmd_TimelineDirector_BindTrack : CfCmd_Base {
    Ref<TimelineDirector> _director;
    std::string _streamName;
    Ref<SceneObject> _gameObj;
    Ref<ISceneObjectProvider> _gameObjProviderOverride;
    FIELDS(_director, _streamName, _gameObj, _gameObjProviderOverride)

    void Run() override {
        // The object is resolved at each run, so a provider may give a different one each time;
        // _gameObj serves when no provider is set.
        TimelineDirectorExtensions::Bind(_director, _streamName, ProvidedOr(_gameObjProviderOverride, _gameObj));
    }
};
struct CfCmd_TimelineDirector_BindTrack_MBeh : CfCmd_Base_T_MBeh<CfCmd_TimelineDirector_BindTrack> {};

struct CfCmd_TimelineDirector_CamTrack_SetMainCam : CfCmd_Base {
    Ref<TimelineDirector> _director;
    std::string _streamName;
    FIELDS(_director, _streamName)

    void Run() override {
        // The main camera is asked for at run time and used at once, so one must exist when the
        // command runs.
        TimelineDirectorExtensions::Bind(_director, _streamName, Ref<SceneObject>(Camera::Main()->object()));
    }
};
struct CfCmd_TimelineDirector_CamTrack_SetMainCam_MBeh : CfCmd_Base_T_MBeh<CfCmd_TimelineDirector_CamTrack_SetMainCam> {
};

struct CfCmd_Cam_SetPriority : CfCmd_Base {
    int _value = 0;
    Ref<VirtualCamera> _cam;
    Ref<IProvider<Ref<VirtualCamera>>> _camProviderOverride;
    FIELDS(_value, _cam, _camProviderOverride)

    void Run() override {
        const Ref<VirtualCamera> cam = ProvidedOr(_camProviderOverride, _cam);
        // The camera can be missing because the field is unset or because the provider gave none.
        // Both end here, before the priority is written through a null reference.
        if (!cam) return Log::Error("cam == null", host());
        cam->priority = _value;
    }
};
struct CfCmd_Cam_SetPriority_MBeh : CfCmd_Base_T_MBeh<CfCmd_Cam_SetPriority> {};
