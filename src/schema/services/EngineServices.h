// The services that stand between game code and the engine: time, chance, camera, effects, sound and interface.
#pragma once

#include <string>

#include "schema/generated/Entities.h"

namespace engine {
class AudioClip;
class Camera;
class VirtualCamera;
}  // namespace engine

struct ITimeService {
    virtual ~ITimeService() = default;

    virtual float deltaTime() const = 0;
    virtual float unscaledDeltaTime() const = 0;
    // Setting it ends a running shift. During a pause it only sets the scale to return to.
    virtual float timeScale() const = 0;
    virtual void timeScale(float value) = 0;
    // Both shifts run in real time.
    virtual void ShiftTimeScale(float newTimeScale, float speedPerSec) = 0;
    virtual void ShiftTimeScaleInSec(float newTimeScale, float sec) = 0;
    // Time stands still while any reason remains.
    virtual void Pause(bool value, const std::string& reason) = 0;
};

struct IRandomService {
    virtual ~IRandomService() = default;

    // Includes both bounds.
    virtual float Range(float min, float max) = 0;
    virtual int Range(int min, int maxExclusive) = 0;
};

// `obj` is what the message is about, and may be null.
struct ILogService {
    virtual ~ILogService() = default;

    virtual void Log(const std::string& message, const Object* obj = nullptr) = 0;
    virtual void LogError(const std::string& message, const Object* obj = nullptr) = 0;
};

// The layers of the interface.
struct IWmLayerService {
    virtual ~IWmLayerService() = default;

    // Moves the navigation graph to the node of that name.
    virtual void ShowLayer(const std::string& layerName) = 0;
    virtual void SendEvent(const std::string& eventName) = 0;
    // Acts as the back button does.
    virtual void HideTopLayer() = 0;
    // Input is blocked while any reason remains.
    virtual void BlockInput(const std::string& reason, bool value) = 0;
};

struct ICameraService {
    virtual ~ICameraService() = default;

    virtual void RegisterCamera(const std::string& cameraId, Ref<VirtualCamera> cam) = 0;
    virtual void UnregisterCamera(const std::string& cameraId) = 0;
    virtual Ref<SceneObject> GetCamGObj(const std::string& cameraId) = 0;
    // Gives that camera the high priority and all others the low one.
    virtual void SetCurCamera(const std::string& cameraId) = 0;
    virtual void Cam_SetPriority(const std::string& cameraId, int priority) = 0;
    // Puts the entity's view into the camera's target groups.
    virtual void AddTarget(GameEntity& ent, float weight, float radius) = 0;
    virtual void RemoveTarget(GameEntity& ent) = 0;
    virtual Ref<Camera> Main() = 0;
};

struct ICamShakeService {
    virtual ~ICamShakeService() = default;

    virtual void ShakeAt(Vec3 pos, Vec3 velocity, const std::string& shakeId) = 0;
};

struct IFogService {
    virtual ~IFogService() = default;

    // Moves the fog's density to the value over that many real seconds.
    virtual void Set(float newValue, float sec) = 0;
};

struct IScreenFlashService {
    virtual ~IScreenFlashService() = default;

    virtual void Set(float value) = 0;
    virtual void Add(float add, float max) = 0;
    virtual void Flash() = 0;
    virtual void FlashMini() = 0;
};

struct IAudioUiService {
    virtual ~IAudioUiService() = default;

    virtual void Play(const std::string& SoundId, bool isForce) = 0;
    virtual void Stop(const std::string& SoundId) = 0;
    // Interface sounds are muted while any reason remains.
    virtual void Block(const std::string& reason, bool value) = 0;
    virtual void SetAudioClip(Contexts& contexts, const std::string& SoundId, Ref<AudioClip> audioClip) = 0;
};

struct IMusicService {
    virtual ~IMusicService() = default;

    virtual void Play(const std::string& SoundId, bool isForce) = 0;
    virtual void Stop(const std::string& SoundId) = 0;
};
