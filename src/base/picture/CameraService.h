// Which virtual camera is live, how far the game camera stands back, and what shakes it. Distances are scene units.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/config/KeyValueRows.h"
#include "base/wiring/Entries.h"
#include "platform/animation/cameras/Shakes.h"
#include "platform/animation/cameras/VirtualCamera.h"
#include "schema/Contexts.h"

// Keeps cameras by name and targets by entity id. Registration does not make a camera live;
// SetCurCamera does that by raising its priority and storing its id in the game state.
class EngineCamService : public GameBehaviour, public ICameraService {
public:
    bool _isDebugLog = false;
    // Every group gets the same full list of targets, and no entry may be empty, because a refresh
    // uses each without a check.
    std::vector<Ref<TargetGroup>> _targetGroups;
    FIELDS(_isDebugLog, _targetGroups)

    void RegisterCamera(const std::string& cameraId, Ref<VirtualCamera> cam) override;
    void UnregisterCamera(const std::string& cameraId) override;
    Ref<SceneObject> GetCamGObj(const std::string& cameraId) override;
    void SetCurCamera(const std::string& cameraId) override;
    void Cam_SetPriority(const std::string& cameraId, int priority) override;
    void AddTarget(GameEntity& ent, float weight, float radius) override;
    void RemoveTarget(GameEntity& ent) override;
    Ref<Camera> Main() override;

protected:
    void OnCreate() override;

private:
    [[nodiscard]] VirtualCamera& Registered(const std::string& cameraId) const;
    void RefreshTargetGroups();

    Contexts& _contexts = RunningGame();
    Ref<Camera> _camMain;
    std::map<int, TargetGroup::Target> _targets;  // By entity id.
    std::map<std::string, Ref<VirtualCamera>> _cams;
};

// Registers at start, so the camera service has to be in the registry by then. It does not
// unregister, so the entry outlives this behaviour.
struct RegisterVirtualCamToService : GameBehaviour {
    Ref<VirtualCamera> _cam;
    std::string _id;
    FIELDS(_cam, _id)

    void OnStart() override { RunningGame().Services.Cam->RegisterCamera(_id, _cam); }
};

// Stands the game camera further back from bigger enemies.
struct Cam_Game_MBeh : Behaviour {
    Ref<CameraOffset> _offset;
    // A factor on the distance from the config: 1 keeps it, 2 doubles it.
    float _distMult = 1;
    FIELDS(_offset, _distMult)

    void Refresh(Contexts& contexts);
};

struct CamShakeService : GameBehaviour, ICamShakeService {
    // Searched from the top, and the first row with a matching id is used, so a later duplicate
    // has no effect.
    KvRows<KvShakeIdToImpulseSource> _impulseSources;
    std::string _debugShakeId;
    Vec3 _debugShakePos;
    FIELDS(_impulseSources, _debugShakeId, _debugShakePos)

    // An id without a row is logged and shakes nothing.
    void ShakeAt(Vec3 pos, Vec3 velocity, const std::string& shakeId) override;
    void DebugShake() { ShakeAt(_debugShakePos, Math::kDown, _debugShakeId); }

    void OnCreate() override { RunningGame().Services.CamShake = this; }
};
