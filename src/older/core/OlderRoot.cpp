/*
 * Gives the controllers their links to one another and the shared ways to move and turn objects,
 * above all the camera. MoveObjectLerp first moves the object and then has CameraLookAt turn it
 * from its new place, using the hero's position and the camera controller's record of where the
 * present move began. These helpers do one frame's worth of work, so callers repeat them to
 * complete a motion.
 */
#include "older/core/OlderRoot.h"

#include "older/audio/Audio.h"
#include "older/camera/CameraController.h"
#include "older/hero/PController.h"
#include "older/hero/PlayerView.h"
#include "older/hero/TimeController.h"
#include "older/hud/CanvasController.h"
#include "platform/scene/Scenes.h"
#include "platform/time/Clock.h"
#include "platform/time/Scheduler.h"

namespace older {
namespace {

constexpr float kSlowingDistance = 50;
constexpr float kPerfectRunTilt = 20;  // Degrees.

}  // namespace

// The hammer controller is not among those looked up here.
void Controller::OnCreate() {
    playerController = object().Find<PController>();
    cameraController = object().Find<CameraController>();
    timeController = object().Find<TimeController>();
    _canvasController = object().Find<CanvasController>();
    audioController = object().Find<AudioController>();
}

void Controller::MoveObject(SceneObject& moved, const Vec3& position, float step) {
    moved.SetPosition(Math::MoveTowards(moved.position(), position, step));
}

void Controller::MoveObjectLerp(SceneObject& moved, const Vec3& position, const Quat& rotation, float step) const {
    const float distance = glm::distance(moved.position(), position);
    // With a step of 2, a place 100 units away is approached by 2 units, but one 10 units away by
    // 2 / 50 of the distance, or 0.4. The lower bound also prevents a division by zero on arrival.
    moved.SetPosition(Math::Lerp(moved.position(), position, step / std::max(distance, kSlowingDistance)));
    CameraLookAt(moved, position, rotation);
}

void Controller::RotateObject(SceneObject& moved, const Quat& rotation, float share) {
    moved.SetRotation(Math::Slerp(moved.rotation(), rotation, share));
}

void Controller::TeleportObject(SceneObject& moved, const Vec3& position, const Quat& rotation) {
    moved.SetPosition(position);
    // Only the position jumps. The turn covers a share of what is left: about a sixth in a frame
    // of 1/60 second.
    RotateObject(moved, rotation, 10 * Clock::deltaTime());
}

void Controller::CameraLookAt(SceneObject& moved, const Vec3& position, const Quat& rotation) const {
    const Vec3 toHero = playerController->player->object().position() - moved.position();
    Vec3 look = Math::EulerAngles(Math::LookRotation(toHero));

    Quat blended;
    if (cameraController->currentPoint) {
        const Vec3 atPoint = Math::EulerAngles(rotation);
        const float wholeWay = glm::distance(cameraController->initPosition, position);
        // The share falls from 1 at the start of the move to 0 at the point. With 10 of 40 units
        // left it is 0.25, so the result is three quarters of the way to the point's rotation. A
        // move of no length counts as finished.
        const float shareLeft = wholeWay > 0 ? glm::distance(moved.position(), position) / wholeWay : 0;
        blended = Math::Slerp(Math::Euler({atPoint.x, look.y, atPoint.z}), cameraController->initRotation, shareLeft);
    } else {
        if (playerController->boolHundredPercent) look.x -= kPerfectRunTilt;
        // Unscaled time keeps the camera turning at the same rate when game time is slowed.
        // Multiplying by 70 first matters, as 70 / 15 on its own would be the integer 4.
        blended = Math::Slerp(moved.rotation(), Math::Euler(look), Clock::unscaledDeltaTime() * 70 / 15);
    }
    const Vec3 angles = Math::EulerAngles(blended);
    // The blended yaw is dropped in favour of the direct one, which keeps the hero centred
    // sideways.
    moved.SetEulerAngles({angles.x, look.y, angles.z});
}

Ref<ApplicationScript> ApplicationScript::Find() { return Scenes::FindFirst<ApplicationScript>(); }

void ScaleBy(SceneObject& object, float factor) { object.SetLocalScale(object.localScale() * factor); }

void DestroyAfter(float gameSeconds, Ref<SceneObject> object) {
    Scheduler::CallDelayed(gameSeconds, [object] {
        // Tested when the delay ends, since the object may have been destroyed in the meantime.
        if (object) object->Destroy();
    });
}

}  // namespace older
