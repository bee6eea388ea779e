/*
 * Moves the camera through one of two state objects, one following the hero and one heading for an
 * enemy's point. SetPoint picks the state, and CameraUpdate then sets the field of view and the
 * speed before the state moves the camera. A routine started in OnStart eases the speed alongside.
 * While moveState is Stop, the camera's animator has the pose to itself; StartMoveCamera switches
 * the animator off and starts the following.
 */
#include "older/camera/CameraController.h"

#include "base/ids/AnimIds.h"
#include "older/core/Model.h"
#include "older/hero/PController.h"
#include "older/hero/PlayerView.h"
#include "older/hud/CanvasController.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/scene/Scenes.h"
#include "platform/time/Clock.h"

namespace older {

CameraFollowState::CameraFollowState(CameraController& camera, Ref<SceneObject> point)
    : CameraState(camera), point(point), tagPosition(camera.CalculatePosition(*point)) {}

// Moves to the target taken in the previous tick and only then takes a new one, which gives the
// lag of one frame. The constructor supplies the first target.
void CameraFollowState::Tick() {
    camera.MoveCamera(tagPosition, camera.GetFollowRotation());
    tagPosition = camera.CalculatePosition(*point);
}

// Following starts from rest and lets EaseSpeed build the speed up again.
void CameraFollowState::OnStateEnter() { camera.currentSpeed = 0; }

void CameraEnemyState::Tick() { camera.MoveCamera(point->position(), point->rotation()); }

void CameraController::OnStart() {
    const Ref<ApplicationScript> app = ApplicationScript::Find();
    _model = app->model;
    level = _model->currentLevelSettings;
    _cameraView = app->view->camera;
    cameraTransform = _cameraView->object();
    playerTransform = app->view->player->object();
    camera = Scenes::FindFirst<Camera>();
    camera->backgroundColor = RenderSettings::current().fogColor;
    directionLight = Scenes::FindFirst<DirectionalLight>();
    offset = _model->distance;
    StartRoutine(EaseSpeed());
    UpdateFog();
}

Routine CameraController::EaseSpeed() {
    for (;;) {
        // Covers a quarter of the remaining gap in each frame: from 0 toward 8 the speed goes 2,
        // 3.5, 4.625.
        currentSpeed = Math::Lerp(currentSpeed, tagSpeed, 0.25f);
        co_await NextFrame();
    }
}

void CameraController::UpdateFog() {
    const float thinning = level->fog.startDensity - level->fog.maxDensity;
    // Spreads the thinning evenly over the steps back. With densities 0.05 and 0.01, a maxDistance
    // of -12 and steps of 0.5, one step is 0.04 / 20 * 0.5 = 0.001.
    fogStep = thinning / std::abs(level->camera.maxDistance - 8) * level->camera.cameraDistancing;
}

void CameraController::SetPoint(Ref<SceneObject> point) {
    currentPoint = point;
    initPosition = point ? cameraTransform->position() : Vec3();
    initRotation = point ? cameraTransform->rotation() : Quat();
    if (point) {
        tagFov = level->camera.cameraFOVPlanet;
        SetCameraState(std::make_unique<CameraEnemyState>(*this, point));
        // Changes the offset once for each enemy point; the effect shows when the camera follows
        // the hero again.
        StepBack();
    } else {
        tagFov = kFollowFov;
        SetCameraState(std::make_unique<CameraFollowState>(*this, playerTransform));
    }
}

// The deeper the hero goes, the farther off the camera follows him, through thinner fog.
void CameraController::StepBack() {
    // Depth runs toward smaller z, so at or below maxDistance the camera retreats no further.
    // Despite its name, fog.maxDensity is the lower bound here.
    if (cameraTransform->position().z <= level->camera.maxDistance) return;
    offset.z -= level->camera.cameraDistancing;
    float& density = RenderSettings::current().fogDensity;
    if (density > level->fog.maxDensity) density -= fogStep;
}

void CameraController::SetCameraState(std::unique_ptr<CameraState> state) {
    // The old state hears of its exit while it still exists; the assignment then destroys it
    // before the new one is entered.
    if (currentCameraState) currentCameraState->OnStateExit();
    currentCameraState = std::move(state);
    if (currentCameraState) currentCameraState->OnStateEnter();
}

void CameraController::PlayStartAnimation() {
    _cameraView->cameraAnimator->SetTrigger(AnimIds::t_StartGame);
    _canvasController->ShoveGameUI();
}

void CameraController::OffShadows() {
    if (directionLight) directionLight->shadows = false;
}

void CameraController::CameraUpdate() {
    if (moveState != MoveState::Stop) {
        SetFOV(tagFov);
        // Has to precede Tick, which moves the camera by the speed set here.
        CalculateSpeed();
        if (currentCameraState) currentCameraState->Tick();
    }
    UpdateAnimation();
}

void CameraController::MoveCamera(const Vec3& position, const Quat& rotation) {
    MoveObjectLerp(*cameraTransform, position, rotation, currentSpeed * Clock::unscaledDeltaTime());
}

Quat CameraController::GetFollowRotation() const { return Math::Euler(_model->rotation); }

void CameraController::SetFOV(float fov) {
    // Eases only while the camera is over 0.5 from its target, so the view can settle short of the
    // requested angle. From 60 toward 90 the first step gives 60.75.
    if (currentCameraState && glm::distance(cameraTransform->position(), currentCameraState->GetTagPosition()) > 0.5f) {
        camera->fieldOfView = Math::Lerp(camera->fieldOfView, fov, 0.025f);
    }
}

void CameraController::CalculateSpeed() {
    if (currentPoint) {
        // Setting both values bypasses the easing during a fight.
        tagSpeed = currentSpeed = level->camera.cameraPlanetSpeed * _model->GetScale();
    } else {
        // While boolHundredPercent is set, the target equals the current speed, which therefore
        // holds steady.
        tagSpeed = playerController->boolHundredPercent ? currentSpeed : level->camera.cameraFollowSpeed;
    }
}

void CameraController::UpdateAnimation() {
    _cameraView->SetAnimator();
    Animator& animator = *_cameraView->cameraAnimator;
    // Clears a start trigger still pending during a transition, so it cannot set off another one
    // afterwards.
    if (animator.IsInTransition()) animator.ResetTrigger(AnimIds::t_StartGame);
}

void CameraView::StartMoveCamera() {
    // An enabled animator would go on writing the pose that the controller now moves.
    cameraAnimator->rootMotion = false;
    cameraAnimator->SetEnabled(false);
    InitController();
    // Needs CameraController::OnStart to have run, since the follow state reads the hero's
    // position at once. Setting moveState afterwards means that the first moving update already
    // has a state.
    _controller->cameraController->SetPoint(nullptr);
    _controller->cameraController->moveState = MoveState::Follow;
    _controller->_canvasController->ShoveGameUI();
}

void CameraView::InitController() {
    if (!_controller) _controller = ApplicationScript::Find()->controller;
}

void CameraView::SetAnimator() {
    if (!cameraAnimator) cameraAnimator = object().Find<Animator>();
}

}  // namespace older
