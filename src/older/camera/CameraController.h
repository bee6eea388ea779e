// The camera follows the falling hero, and glides to an enemy's camera point for the fight. It moves in real time, so
// slow motion does not slow it.
#pragma once

#include <memory>

#include "older/core/OlderRoot.h"
#include "older/settings/LevelSettings.h"

namespace engine {
class Animator;
class Camera;
struct DirectionalLight;
}  // namespace engine

namespace older {

// The camera moves in every state but Stop.
enum class MoveState { Stop, Follow, MoveToPlanet, MoveToBoss };

// Says where the camera goes in each frame.
class CameraState {
public:
    explicit CameraState(CameraController& camera) : camera(camera) {}
    virtual ~CameraState() = default;

    virtual void Tick() = 0;
    [[nodiscard]] virtual Vec3 GetTagPosition() const = 0;
    virtual void OnStateEnter() {}
    virtual void OnStateExit() {}

protected:
    CameraController& camera;  // Its owner.
};

// Aims one frame behind what it follows.
class CameraFollowState : public CameraState {
public:
    CameraFollowState(CameraController& camera, Ref<SceneObject> point);

    void Tick() override;
    [[nodiscard]] Vec3 GetTagPosition() const override { return tagPosition; }
    void OnStateEnter() override;

private:
    Ref<SceneObject> point;
    Vec3 tagPosition;
};

class CameraEnemyState : public CameraState {
public:
    CameraEnemyState(CameraController& camera, Ref<SceneObject> point) : CameraState(camera), point(point) {}

    void Tick() override;
    [[nodiscard]] Vec3 GetTagPosition() const override { return point->position(); }

private:
    Ref<SceneObject> point;
};

class CameraController : public Controller {
public:
    static constexpr float kFollowFov = 60;
    static constexpr float kRushFov = 90;

    Vec3 offset;                    // From the hero, while following.
    Ref<SceneObject> currentPoint;  // Unset while following.
    // Where the glide to `currentPoint` began.
    Vec3 initPosition;
    Quat initRotation;
    float currentSpeed = 0;
    // What the speed and the field of view ease toward.
    float tagSpeed = 0;
    float tagFov = kFollowFov;
    MoveState moveState = MoveState::Stop;

    // Glides to that camera point, or follows the hero when there is none.
    void SetPoint(Ref<SceneObject> point);
    void SetCameraState(std::unique_ptr<CameraState> state);
    void PlayStartAnimation();
    // The scene's light casts no shadows from then on.
    void OffShadows();
    void CameraUpdate();
    // One step of a glide toward that pose.
    void MoveCamera(const Vec3& position, const Quat& rotation);
    [[nodiscard]] Vec3 CalculatePosition(const SceneObject& point) const { return point.position() + offset; }
    [[nodiscard]] Quat GetFollowRotation() const;

    void SetSpeed(float speed) { currentSpeed = speed; }
    void SetTagSpeed(float speed) { tagSpeed = speed; }
    void SetTagFov(float fov) { tagFov = fov; }
    void SetOffsetY(float y) { offset.y = y; }

private:
    void OnStart() override;
    void LateUpdate() override { CameraUpdate(); }

    Routine EaseSpeed();
    void UpdateFog();
    void StepBack();
    void SetFOV(float fov);
    void CalculateSpeed();
    void UpdateAnimation();

    Ref<Model> _model;
    Ref<LevelSettings> level;
    Ref<CameraView> _cameraView;
    Ref<Camera> camera;
    Ref<SceneObject> cameraTransform, playerTransform;
    Ref<DirectionalLight> directionLight;  // unset in a scene without one
    std::unique_ptr<CameraState> currentCameraState;
    float fogStep = 0;
};

// The camera's object. Its animator holds it on the menu and in the shop.
class CameraView : public View {
public:
    Ref<Animator> cameraAnimator;

    // Hands the camera from the animator to the controller, for a restart that skips the menu.
    void StartMoveCamera();
    void InitController();
    void SetAnimator();

private:
    void OnCreate() override { SetAnimator(); }
    void OnStart() override { InitController(); }

    Ref<Controller> _controller;
};

}  // namespace older
