/*
 * Moves a boss's two hands from pose to pose and kills the hero when they arrive in the last one.
 * The public calls choose a pose and start MoveToPose, which blends both hands frame by frame. One
 * routine handle is shared, so each new move has to stop the one before it.
 */
#include "older/enemies/Hands.h"

#include "older/hero/PController.h"
#include "platform/time/Clock.h"

namespace older {
namespace {

// Far from the origin, rounding stops a blend before it is closer than this.
constexpr float kReach = 0.01f;

bool HasReached(const SceneObject& hand, const HandsStateSettings& pose) {
    return glm::distance(hand.localPosition(), pose.handPosition) < kReach &&
           Math::Approximately(hand.localRotation(), Math::Euler(pose.handRotation));
}

// Along the chord, and the short way round.
Quat LerpRotation(const Quat& from, const Quat& to, float share) {
    // A quaternion and its negative are the same rotation, and a negative dot product means that
    // the other sign is nearer. Normalizing is needed because a blend along the chord is shorter
    // than unit length.
    return glm::normalize(glm::lerp(from, glm::dot(from, to) < 0 ? -to : to, Math::Clamp01(share)));
}

void Blend(SceneObject& hand, const HandsStateSettings& pose, float share) {
    hand.SetLocalPosition(Math::Lerp(hand.localPosition(), pose.handPosition, share));
    hand.SetLocalRotation(LerpRotation(hand.localRotation(), Math::Euler(pose.handRotation), share));
}

}  // namespace

PController& HandsController::hero() {
    if (!_playerController) _playerController = ApplicationScript::Find()->controller->playerController;
    return *_playerController;
}

void HandsController::SetState() {
    // Calls past the end stay in the last pose: with four poses, state 4 becomes 3.
    currentState = std::min(currentState, lastPose());
    // Two routines at once would pull the hands towards different poses.
    StopCoroutineHands();
    if (currentState != 0) handsStateCoroutine = StartRoutine(MoveToPose(currentState));
}

void HandsController::NextState() {
    ++currentState;
    SetState();
}

void HandsController::ResetHands() {
    currentState = 0;
    SetState();
}

void HandsController::LoosePressed() {
    // A share of 1 jumps there in one step. This needs at least two poses, since at() throws on
    // index -1.
    Blend(*handFirst, enemySettings.leftHandStates.at(lastPose() - 1), 1);
    Blend(*handSecond, enemySettings.rightHandStates.at(lastPose() - 1), 1);
    StopCoroutineHands();
    handsStateCoroutine = StartRoutine(MoveToPose(lastPose()));
}

Routine HandsController::MoveToPose(int pose) {
    // Copies, so the goal stays fixed while the routine is suspended between frames.
    const HandsStateSettings first = enemySettings.rightHandStates.at(pose);
    const HandsStateSettings second = enemySettings.leftHandStates.at(pose);
    while (!HasReached(*handFirst, first) || !HasReached(*handSecond, second)) {
        const float share = enemySettings.handsSpeed * Clock::deltaTime();
        Blend(*handFirst, first, share);
        Blend(*handSecond, second, share);
        co_await NextFrame();
    }
    // The crush follows the arrival of both hands, so stopping the routine earlier also calls it
    // off.
    if (pose >= lastPose()) SmeshPlayer();
}

void HandsController::SmeshPlayer() {
    if (!hero().level->godMode) hero().Loose();
}

void HandsController::ResetPlayerPointToMove() { hero().ResetPointToMove(); }

}  // namespace older
