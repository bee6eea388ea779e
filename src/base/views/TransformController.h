// Moves an entity's view and keeps Tr_PosLocal, Tr_RotLocal and Tr_ScaleLocal equal to what it wrote, so that systems
// and listeners see the move. A write that changes next to nothing is skipped. Moves made directly on the object leave
// the components stale.
#pragma once

#include <optional>

#include "platform/scene/SceneObject.h"
#include "schema/Contexts.h"
#include "schema/EntityIds.h"

class EngineTransformController : public Behaviour, public ITransformController {
public:
    [[nodiscard]] SceneObject& Transform() const { return object(); }

    Vec3 PosWorld() const override { return object().position(); }
    void PosWorld(Vec3 value) override;
    Vec3 PosLocal() const override { return object().localPosition(); }
    void PosLocal(Vec3 value) override;
    Quat RotWorld() const override { return object().rotation(); }
    void RotWorld(Quat value) override;
    Quat RotLocal() const override { return object().localRotation(); }
    void RotLocal(Quat value) override;
    Vec3 ScaleLocal() const override { return object().localScale(); }
    void ScaleLocal(Vec3 value) override;

    bool HasChanged() const override { return _unchangedPlacement != object().worldMatrix(); }
    void HasChanged(bool value) override;
    bool IsActiveSelf() const override { return object().activeSelf(); }
    void IsActiveSelf(bool value) override { object().SetActive(value); }

    void Init(Contexts& contexts, GameEntity& entity) override;
    void SyncFromTransformToEnt() override;
    void SyncFromEntToTransform() override;
    void SetParent(GameEntity& otherEnt, bool worldPositionStays) override;
    void CopyLocalFrom(const ITransformController& other) override;
    void RotateAround(Vec3 point, Vec3 axis, float angle) override;

private:
    // An error once the entity is gone, so that a late write cannot reach another that has taken its place.
    GameEntity& ent() const;

    KeptEntity<GameEntity> _ent;
    std::optional<Mat4> _unchangedPlacement;
};

// Brings direct moves of views into their entities once a pass.
class SyncTransformToEnt_IfHasChanged_System : public System {
public:
    explicit SyncTransformToEnt_IfHasChanged_System(Contexts& contexts)
        : _entities(contexts.game.GetGroup(GameMatcher::Tr().NoneOf(GameMatcher::Destroy()))) {}

    void Execute() override;
    void Cleanup() override;

private:
    Group<GameEntity>& _entities;
};
