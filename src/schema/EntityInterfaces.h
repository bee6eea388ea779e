// What components and services ask of the behaviours and assets that serve an entity.
#pragma once

#include <string>
#include <vector>

#include "platform/content/Asset.h"
#include "schema/UsingEngine.h"
#include "schema/generated/Entities.h"

// Something done to a game entity.
struct IEntityAction {
    virtual ~IEntityAction() = default;
    virtual void Act(Contexts& contexts, GameEntity& ent) = 0;
};

// A parameter applied to a new entity of any context.
struct IEntityAction2 {
    virtual ~IEntityAction2() = default;
    virtual void Act(Contexts& contexts, IEntity& ent) = 0;
};

// Describes an entity to create: a prototype name and the parameters to apply, in order.
struct IEntWithParams {
    virtual ~IEntWithParams() = default;
    virtual std::string EntId() const = 0;
    virtual std::vector<IEntityAction2*> Params() const = 0;
};

struct EntConfig_Base_SObj : Asset, IEntWithParams {};

// A behaviour that carries the id of an entity.
struct IGetEntId {
    virtual ~IGetEntId() = default;
    virtual int EntId() const = 0;
    virtual void EntId(int value) = 0;
};

// The hooks of a view's behaviours. Once the object is linked, every PreAfterLink runs before any AfterLink.
struct IPreAfterLink {
    virtual ~IPreAfterLink() = default;
    virtual void PreAfterLink(Contexts& contexts, GameEntity& entity) = 0;
};

struct IAfterLink {
    virtual ~IAfterLink() = default;
    virtual void AfterLink(Contexts& contexts, GameEntity& entity) = 0;
};

struct IBeforeUnlink {
    virtual ~IBeforeUnlink() = default;
    virtual void BeforeUnlink(Contexts& contexts, GameEntity& entity) = 0;
};

// Reads and moves an entity's view. A write that changes the object is copied into the entity's Tr_PosLocal,
// Tr_RotLocal or Tr_ScaleLocal.
struct ITransformController {
    virtual ~ITransformController() = default;

    virtual Vec3 PosWorld() const = 0;
    virtual void PosWorld(Vec3 value) = 0;
    virtual Vec3 PosLocal() const = 0;
    virtual void PosLocal(Vec3 value) = 0;
    virtual Quat RotWorld() const = 0;
    virtual void RotWorld(Quat value) = 0;
    virtual Quat RotLocal() const = 0;
    virtual void RotLocal(Quat value) = 0;
    virtual Vec3 ScaleLocal() const = 0;
    virtual void ScaleLocal(Vec3 value) = 0;

    // Whether the object has moved since the mark was last cleared.
    virtual bool HasChanged() const = 0;
    virtual void HasChanged(bool value) = 0;
    virtual bool IsActiveSelf() const = 0;
    virtual void IsActiveSelf(bool value) = 0;

    // Binds the controller. Local values that the entity has go to the object; the others are taken from it.
    virtual void Init(Contexts& contexts, GameEntity& entity) = 0;
    virtual void SyncFromTransformToEnt() = 0;
    virtual void SyncFromEntToTransform() = 0;
    virtual void SetParent(GameEntity& otherEnt, bool worldPositionStays) = 0;
    virtual void CopyLocalFrom(const ITransformController& other) = 0;
    // About a point and an axis in world space, by degrees.
    virtual void RotateAround(Vec3 point, Vec3 axis, float angle) = 0;
};
