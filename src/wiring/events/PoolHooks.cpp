/*
 * Carries out what pooled views do around being handed out and given back. Two relays pass the
 * moment to the link hooks on their own object with the provider's entity; the others switch
 * animators, and PoseReset also keeps a pose once and puts it back at each release.
 */
#include "wiring/events/PoolHooks.h"

#include "schema/Contexts.h"

void OnBeforeAcquire_AfterLink_MBeh::OnBeforeAcquire() {
    Contexts& contexts = RunningGame();
    GameEntity& entity = RequireEntity(*_providerEnt);
    for (const auto& hook : object().FindAll<IAfterLink>()) hook->AfterLink(contexts, entity);
}

void OnBeforeRelease_BeforeUnlink_MBeh::OnBeforeRelease() {
    Contexts& contexts = RunningGame();
    GameEntity& entity = RequireEntity(*_providerEnt);
    for (const auto& hook : object().FindAll<IBeforeUnlink>()) hook->BeforeUnlink(contexts, entity);
}

void BeforeAcquireEnable_BeforeReleaseDisable_Animator::OnBeforeAcquire() {
    _anim->SetEnabled(true);
    _anim->StartPlayback();
}

void BeforeAcquireEnable_BeforeReleaseDisable_Animator::OnBeforeRelease() {
    _anim->StopPlayback();
    _anim->SetEnabled(false);
}

void PoseReset::Init() {
    // Only the first call keeps a pose, so a later one cannot replace it with an animated pose.
    if (!std::exchange(_isInit, true)) Keep();
}

void PoseReset::OnBeforeAcquire() {
    Init();  // A copy made in the pool has not been active yet.
    EnableAnimators(true);
}

void PoseReset::OnBeforeRelease() {
    // Animators go off first, so that they cannot write over the restored pose.
    EnableAnimators(false);
    Restore();
}

void BeforeRelease_Anim_Reset_MBeh::Keep() {
    for (const auto& snapshot : _keepRestore) snapshot->Keep();
}

void BeforeRelease_Anim_Reset_MBeh::Restore() {
    for (const auto& snapshot : _keepRestore) snapshot->Restore();
}

void BeforeRelease_Anim_ResetRoot_MBeh::Keep() {
    for (const Ref<SceneObject>& root : _roots) {
        root->Walk([this](SceneObject& part) {
            // The reference is good only within this call, as the next emplace_back may move the
            // elements.
            KeepRestore_TransformValues& snapshot = _keepRestores.emplace_back();
            snapshot.Tr = part;
            snapshot.Keep();
        });
    }
}

void BeforeRelease_Anim_ResetRoot_MBeh::Restore() {
    for (KeepRestore_TransformValues& snapshot : _keepRestores) snapshot.Restore();
}

void BeforeRelease_Anim_ResetRoot_MBeh::EnableAnimators(bool enabled) {
    for (const Ref<Animator>& animator : _anims) animator->SetEnabled(enabled);
}
