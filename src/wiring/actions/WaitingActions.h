// Actions that go on with other actions later. Each wait remembers the entity that it began for, and comes to nothing
// if that entity has gone meanwhile: by then a pooled view may serve another one.
#pragma once

#include <string>

#include "base/wiring/EntityActions.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Timeline.h"

struct EntAction_Delay_MBeh : EntAction_Base_MBeh {
    float _delaySec = 0;
    bool _isUnscaledTime = false;
    EntActionList _entActions;
    FIELDS(_delaySec, _isUnscaledTime, _entActions)

    void Act(Contexts& contexts, GameEntity& ent) override;
};

// Enters a state, and runs the after-actions once its whole duration has passed.
struct EntAction_Anim_Play_MBeh : EntAction_Base_MBeh {
    Ref<Animator> _anim;
    std::string _animStateName;
    int _layer = Animator::kAnyLayer;
    int _normalizedTime = 0;  // Counts only with after-actions.
    EntActionList _entActionsAfter;
    FIELDS(_anim, _animStateName, _layer, _normalizedTime, _entActionsAfter)

    void Act(Contexts& contexts, GameEntity& ent) override;
};

// Starts or stops a timeline; one that is already as asked is left alone. The after-actions of a start run at the
// timeline's end. A stop with after-actions calls off every wait for that timeline, and runs its own at once on the
// entity that the timeline was started for.
struct EntAction_Director_Play_MBeh : EntAction_Base_MBeh {
    Ref<TimelineDirector> _anim;
    bool _isPlay = true;
    EntActionList _entActionsAfter;
    FIELDS(_anim, _isPlay, _entActionsAfter)

    void Act(Contexts& contexts, GameEntity& ent) override;

private:
    void PlayAndWait(Contexts& contexts, GameEntity& ent);
    void StopAndComplete(Contexts& contexts);
};

// Takes effect after the current pass.
struct EntAction_SetRoundActive_MBeh : EntAction_Base_MBeh {
    bool _value = false;
    FIELDS(_value)

    void Act(Contexts& contexts, GameEntity& ent) override;
};
