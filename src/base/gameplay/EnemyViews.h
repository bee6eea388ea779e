// Behaviours on the views of enemies.
#pragma once

#include "base/factories/CreateEntList.h"
#include "base/wiring/Entries.h"
#include "base/wiring/Providers.h"
#include "platform/tween/Ease.h"
#include "schema/Contexts.h"

namespace engine {
class TimelineDirector;
}

// Closes a boss's hands on the hero, a step for each tap, and kills him with the last. The hands' timeline has a track
// and a clip named "Hands_Normalized": the hands reach the hero where that clip ends, and the strike follows.
class BossHands_MBeh : public GameBehaviour {
public:
    Ref<ProviderGameEnt_Base_MBeh> _gameEntProvider;  // Of the boss.
    float _moveSec = 0;                               // Game time for one step.
    Ref<TimelineDirector> _directorHands;
    Ease _ease = Ease::Unset;  // Has no effect: a step always takes the default ease.
    FIELDS(_gameEntProvider, _moveSec, _directorHands, _ease)

    // For when the boss's step has been set.
    void OnStepI();
    // After a revive: puts the hands back at the boss's step.
    void OnContinueBegin();

    // The normalized time of the timeline at that step.
    [[nodiscard]] float CalcLerpT(int step, int total) const;

protected:
    void OnCreate() override;

private:
    void Strike(Contexts& contexts);

    float _hitNormalized = 0;
    int _curI = 0;              // The step last shown.
    bool _ranContinue = false;  // The next step comes from the revive itself, and moves nothing.
};

// What the arena's timelines remember between the mega-boss's wind-up and its blow.
struct MegaBoss_MBeh : Behaviour {
    bool PlayerShouldDie = false;
};

// Marks a collider with the entity that it belongs to.
struct EntCollision_MBeh : IGetEnt_Base {
    int EntId() const override { return _entId; }
    void EntId(int value) override { _entId = value; }

private:
    int _entId = -1;
};
