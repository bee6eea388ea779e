// The root of the older game, and the bases of its model, views and controllers. All of it lives in the one scene
// "Dev_Test", where behaviours find each other as they start.
#pragma once

#include "base/wiring/Entries.h"
#include "platform/scene/SceneObject.h"
#include "schema/UsingEngine.h"

namespace older {

class AudioController;
class CameraController;
class CameraView;
class CanvasController;
class HammerController;
class Model;
class PController;
class PlayerView;
class TimeController;

inline constexpr char kGameScene[] = "Dev_Test";

// Each of these needs the ones before it to have been created. All other behaviours follow.
namespace CreationOrder {
enum : int { Controllers = -4, ShopData, StartManager, Model };
}

struct ElementScript : GameBehaviour {};

class View : public ElementScript {
public:
    // Set on the application's own view, to the pair that is in use.
    Ref<PlayerView> player;
    Ref<CameraView> camera;
};

// The five controllers share one object, on which each finds the others.
class Controller : public ElementScript {
public:
    Ref<PController> playerController;
    Ref<CameraController> cameraController;
    Ref<TimeController> timeController;
    Ref<CanvasController> _canvasController;
    Ref<AudioController> audioController;
    Ref<HammerController> hammerController;

    [[nodiscard]] int order() const override { return CreationOrder::Controllers; }

    // By at most `step` units.
    static void MoveObject(SceneObject& moved, const Vec3& position, float step);
    // By `step` units while the place is far, and ever slower once it is near; then turns as a camera does.
    void MoveObjectLerp(SceneObject& moved, const Vec3& position, const Quat& rotation, float step) const;
    static void RotateObject(SceneObject& moved, const Quat& rotation, float share);
    static void TeleportObject(SceneObject& moved, const Vec3& position, const Quat& rotation);
    // The yaw points at the hero at once. Pitch and roll blend: to `rotation` as the camera nears a camera point at
    // `position`, and otherwise toward the hero.
    void CameraLookAt(SceneObject& moved, const Vec3& position, const Quat& rotation) const;

protected:
    void OnCreate() override;
};

class ApplicationScript : public Behaviour {
public:
    Ref<Model> model;
    Ref<View> view;
    Ref<Controller> controller;
    FIELDS(model, view, controller)

    // Searches the loaded scenes at every call.
    [[nodiscard]] static Ref<ApplicationScript> Find();
};

// A copy of a template, at the pose of `place` but not attached to it.
template <class T>
Ref<T> SpawnAt(Ref<T> original, const SceneObject& place) {
    return Instantiate(original, place.position(), place.rotation());
}

void ScaleBy(SceneObject& object, float factor);
void DestroyAfter(float gameSeconds, Ref<SceneObject> object);

}  // namespace older
