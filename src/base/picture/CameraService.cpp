/*
 * Switches between registered virtual cameras by priority and keeps the target groups in step with
 * the entities that carry a camera target. Entity events feed AddTarget and RemoveTarget, and each
 * change rebuilds the list of every group. Cameras have to be registered first, because a later
 * switch or lookup goes by their id. The game camera's distance and the shakes are worked out
 * separately, without that register.
 */
#include "base/picture/CameraService.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/graphics/Camera.h"

namespace {
// SetCurCamera gives one camera the higher value and the rest the lower, so a priority set through
// Cam_SetPriority lasts only until the next switch.
constexpr int kLivePriority = 10;
constexpr int kIdlePriority = 1;
}  // namespace

void EngineCamService::OnCreate() {
    Group<GameEntity>& targets = _contexts.game.GetGroup(GameMatcher::Cam_Target());
    targets.OnEntityAdded.Add(
        this, [this](GameEntity& ent) { AddTarget(ent, ent.cam_Target().Weight, ent.cam_Target().Radius); });
    targets.OnEntityRemoved.Add(this, [this](GameEntity& ent) { RemoveTarget(ent); });
}

// Looked up on first use, because the camera is not yet enabled when this service is created.
Ref<Camera> EngineCamService::Main() {
    if (!_camMain) _camMain = Camera::Main();
    return _camMain;
}

void EngineCamService::RegisterCamera(const std::string& cameraId, Ref<VirtualCamera> cam) {
    if (!cam) return Log::Error(Format("Can't add cameraId:{0}, camera == null", cameraId));
    _cams[cameraId] = cam;
}

void EngineCamService::UnregisterCamera(const std::string& cameraId) {
    if (_cams.erase(cameraId) == 0) Log::Error("No such cameraId found: " + cameraId);
}

// Throws on an unknown id, so GetCamGObj and Cam_SetPriority demand a registered camera, whereas
// UnregisterCamera only logs.
VirtualCamera& EngineCamService::Registered(const std::string& cameraId) const {
    const auto found = _cams.find(cameraId);
    if (found == _cams.end()) throw OutOfRangeError("No such cameraId found: " + cameraId);
    return *found->second;
}

Ref<SceneObject> EngineCamService::GetCamGObj(const std::string& cameraId) { return Registered(cameraId).object(); }

void EngineCamService::Cam_SetPriority(const std::string& cameraId, int priority) {
    Registered(cameraId).priority = priority;
}

void EngineCamService::SetCurCamera(const std::string& cameraId) {
    GameStateContext& gameState = _contexts.gameState;
    const std::string previousId = gameState.hasCam_CurId() ? gameState.cam_CurId().Value : "";
    // Asking for the current id again leaves priorities set by Cam_SetPriority as they are.
    if (previousId == cameraId) return;

    for (const auto& [id, cam] : _cams) {
        // A camera stays registered after its scene has gone.
        if (cam) cam->priority = id == cameraId ? kLivePriority : kIdlePriority;
    }
    if (_isDebugLog) Log::Info(Format("CamSwitch: {0} -> {1}", previousId, cameraId));
    gameState.ReplaceCam_CurId(cameraId);
}

// The creation index is the entity's id, and can still be read while the entity is being destroyed.
void EngineCamService::AddTarget(GameEntity& ent, float weight, float radius) {
    const TargetGroup::Target target{ent.view().GameObj, weight, radius};
    if (!_targets.emplace(ent.creationIndex(), target).second) throw Error("The entity is a camera target already");
    RefreshTargetGroups();
}

void EngineCamService::RemoveTarget(GameEntity& ent) {
    _targets.erase(ent.creationIndex());
    RefreshTargetGroups();
}

// Each group is rebuilt in order of entity id, as the map is sorted.
void EngineCamService::RefreshTargetGroups() {
    for (const Ref<TargetGroup>& group : _targetGroups) {
        group->targets.clear();
        for (const auto& [id, target] : _targets) group->targets.push_back(target);
    }
}

// Maps the enemy's size linearly onto the distance: for sizes from 1 to 5 and distances from 10 to
// 20, size 3 gives a growth of 0.5 and a distance of 15, which _distMult then scales.
void Cam_Game_MBeh::Refresh(Contexts& contexts) {
    const IGameConfigService& config = *contexts.Services.Config;
    const float size = contexts.gameState.enemy_Size().Value;
    const float growth = Math::InverseLerp(config.Enemy_SizeStart(), config.Enemy_SizeMax(), size);
    _offset->offset.z = Math::Lerp(config.Cam_Game_DistMin(), config.Cam_Game_DistMax(), growth) * _distMult;
}

void CamShakeService::ShakeAt(Vec3 pos, Vec3 velocity, const std::string& shakeId) {
    for (const KvShakeIdToImpulseSource& row : _impulseSources) {
        if (row.Key() == shakeId) return row.Value()->GenerateImpulseAt(pos, velocity);
    }
    Log::Error("No such shakeId found: " + shakeId, this);
}
