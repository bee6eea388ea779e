// A boss's two hands. They move one pose on with each hit that it survives, and in the last pose they crush the hero;
// so a boss needs more poses than it has lives.
#pragma once

#include "older/core/OlderRoot.h"
#include "older/settings/LevelSettings.h"

namespace older {

class HandsController : public Behaviour {
public:
    Ref<SceneObject> handFirst, handSecond;
    Ref<PController> _playerController;  // When unset, the application's.
    EnemySettings enemySettings;         // Only the hands' speed and poses count.
    FIELDS(handFirst, handSecond, _playerController, enemySettings)

    int currentState = 0;

    // Moves to the pose `currentState`. At 0 the hands stay where they are.
    void SetState();
    void NextState();
    void ResetHands();
    // The answer to a failed tap: from the last pose but one into the last.
    void LoosePressed();
    void StopCoroutineHands() { handsStateCoroutine.Stop(); }
    void ResetPlayerPointToMove();

private:
    [[nodiscard]] int lastPose() const { return static_cast<int>(enemySettings.leftHandStates.size()) - 1; }
    PController& hero();
    Routine MoveToPose(int pose);
    void SmeshPlayer();

    RoutineHandle handsStateCoroutine;
};

}  // namespace older
