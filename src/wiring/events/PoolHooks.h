// What a pooled view does as it is handed out and given back.
#pragma once

#include "base/views/ViewPool.h"
#include "base/wiring/Entries.h"
#include "base/wiring/Providers.h"
#include "platform/animation/Animator.h"
#include "wiring/snapshots/SnapshotKinds.h"

// The relays pass a pool moment on to the link hooks of their own object, with the provider's entity.
struct OnBeforeAcquire_AfterLink_MBeh : GameBehaviour, IBeforeAcquire {
    Ref<ProviderGameEnt_Base_MBeh> _providerEnt;
    FIELDS(_providerEnt)

    void OnBeforeAcquire() override;
};

struct OnBeforeRelease_BeforeUnlink_MBeh : GameBehaviour, IBeforeRelease {
    Ref<ProviderGameEnt_Base_MBeh> _providerEnt;
    FIELDS(_providerEnt)

    void OnBeforeRelease() override;
};

struct BeforeAcquireEnable_BeforeReleaseDisable_Animator : Behaviour, IBeforeAcquire, IBeforeRelease {
    Ref<Animator> _anim;
    FIELDS(_anim)

    void OnBeforeAcquire() override;
    void OnBeforeRelease() override;
};

// Parks a view in the pose it was made in, with its animators off.
class PoseReset : public Behaviour, public IBeforeAcquire, public IBeforeRelease {
public:
    void OnBeforeAcquire() override;
    void OnBeforeRelease() override;

private:
    virtual void Keep() = 0;
    virtual void Restore() = 0;
    virtual void EnableAnimators(bool enabled) = 0;

    void OnCreate() override { Init(); }
    void Init();

    bool _isInit = false;
};

// The pose is what the listed snapshots hold.
struct BeforeRelease_Anim_Reset_MBeh : PoseReset {
    Ref<Animator> _anim;
    std::vector<Ref<KeepRestore_Base_MBeh>> _keepRestore;
    FIELDS(_anim, _keepRestore)

private:
    void Keep() override;
    void Restore() override;
    void EnableAnimators(bool enabled) override { _anim->SetEnabled(enabled); }
};

// The pose is the transform of every object at and below the roots.
struct BeforeRelease_Anim_ResetRoot_MBeh : PoseReset {
    std::vector<Ref<Animator>> _anims;
    std::vector<Ref<SceneObject>> _roots;
    FIELDS(_anims, _roots)

private:
    void Keep() override;
    void Restore() override;
    void EnableAnimators(bool enabled) override;

    std::vector<KeepRestore_TransformValues> _keepRestores;
};

// Holds a reference for content's own convenience.
struct Proxy_MBeh : Behaviour {
    Ref<Behaviour> Proxy;
    FIELDS(Proxy)
};
