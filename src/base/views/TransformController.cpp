/*
 * Carries placement between a scene object and the three local transform components of its entity,
 * in both directions. The setters write the object first and the component after it. Moves made
 * directly on the object are found by comparing its world matrix with the one stored at the last
 * sync; the system does this in Execute and then copies the object's values into the entity. Init
 * has to come first, since the other writes to the entity need the handle it stores.
 */
#include "base/views/TransformController.h"

#include "base/views/ObjectHelpers.h"

GameEntity& EngineTransformController::ent() const {
    GameEntity* entity = _ent.get();
    if (!entity) throw Error(object().path() + " is no entity's view");
    return *entity;
}

// The component holds a local position, so the world value goes to the object and the local one is
// read back. Under an unturned, unscaled parent at x = 10, a world x of 12 is stored as 2.
void EngineTransformController::PosWorld(Vec3 value) {
    if (Math::Approximately(value, PosWorld())) return;
    object().SetPosition(value);
    ent().ReplaceTr_PosLocal(PosLocal());
}

void EngineTransformController::PosLocal(Vec3 value) {
    if (Math::Approximately(value, PosLocal())) return;
    object().SetLocalPosition(value);
    ent().ReplaceTr_PosLocal(value);
}

void EngineTransformController::RotWorld(Quat value) {
    if (Math::Approximately(value, RotWorld())) return;
    object().SetRotation(value);
    ent().ReplaceTr_RotLocal(RotLocal());
}

void EngineTransformController::RotLocal(Quat value) {
    if (Math::Approximately(value, RotLocal())) return;
    object().SetLocalRotation(value);
    ent().ReplaceTr_RotLocal(value);
}

void EngineTransformController::ScaleLocal(Vec3 value) {
    if (Math::Approximately(value, ScaleLocal())) return;
    object().SetLocalScale(value);
    ent().ReplaceTr_ScaleLocal(value);
}

// False stores the present world matrix as the baseline. True empties it, and since an empty
// optional equals no matrix, HasChanged() then stays true until the next sync.
void EngineTransformController::HasChanged(bool value) {
    _unchangedPlacement = value ? std::nullopt : std::optional(object().worldMatrix());
}

void EngineTransformController::Init(Contexts&, GameEntity& entity) {
    _ent = entity;
    // Values that the entity already has win over the object's. An entity with a position but no
    // scale keeps its position, takes the object's scale, and the sync below then moves the
    // object.
    if (!entity.hasTr_PosLocal()) entity.AddTr_PosLocal(PosLocal());
    if (!entity.hasTr_RotLocal()) entity.AddTr_RotLocal(RotLocal());
    if (!entity.hasTr_ScaleLocal()) entity.AddTr_ScaleLocal(ScaleLocal());
    SyncFromEntToTransform();
}

// Replaces only the components that differ, so listeners are not woken for the rest. When just a
// parent has moved, the world matrix differs but the local values do not: nothing is replaced, and
// only the baseline is renewed.
void EngineTransformController::SyncFromTransformToEnt() {
    GameEntity& entity = ent();
    if (!Math::Approximately(entity.tr_PosLocal().Value, PosLocal())) entity.ReplaceTr_PosLocal(PosLocal());
    if (!Math::Approximately(entity.tr_RotLocal().Value, RotLocal())) entity.ReplaceTr_RotLocal(RotLocal());
    if (!Math::Approximately(entity.tr_ScaleLocal().Value, ScaleLocal())) entity.ReplaceTr_ScaleLocal(ScaleLocal());
    HasChanged(false);
}

void EngineTransformController::SyncFromEntToTransform() {
    const GameEntity& entity = ent();
    object().SetLocalPosition(entity.tr_PosLocal().Value);
    object().SetLocalRotation(entity.tr_RotLocal().Value);
    object().SetLocalScale(entity.tr_ScaleLocal().Value);
    HasChanged(false);
}

void EngineTransformController::SetParent(GameEntity& otherEnt, bool worldPositionStays) {
    GameEntity& entity = ent();
    object().SetParent(otherEnt.view().GameObj, KeepWorldIf(worldPositionStays));
    entity.ReplaceTr_ParentGameEntId(otherEnt.id().Value);
    // The key component has to follow the new parent. If that one has no key, the key of an
    // earlier parent is removed, as it would name the wrong place.
    if (otherEnt.hasViewParentKey()) {
        entity.ReplaceSetViewParentComp(otherEnt.viewParentKey().Value, worldPositionStays);
    } else if (entity.hasSetViewParentComp()) {
        entity.RemoveSetViewParentComp();
    }
    // Comes after the object's SetParent, because keeping the world placement changes the local
    // values.
    SyncFromTransformToEnt();
}

void EngineTransformController::CopyLocalFrom(const ITransformController& other) {
    object().SetLocalPosition(other.PosLocal());
    object().SetLocalRotation(other.RotLocal());
    object().SetLocalScale(other.ScaleLocal());
    SyncFromTransformToEnt();
}

// Turns the offset from the point, then the object itself by the same turn in world space. Half a
// turn about y around (1, 0, 0) takes (3, 0, 0) to (-1, 0, 0).
void EngineTransformController::RotateAround(Vec3 point, Vec3 axis, float angle) {
    const Quat turn = Math::AngleAxis(angle, axis);
    object().SetPosition(point + turn * (PosWorld() - point));
    object().SetRotation(turn * RotWorld());
    ent().ReplaceTr_PosLocal(PosLocal());
    ent().ReplaceTr_RotLocal(RotLocal());
}

void SyncTransformToEnt_IfHasChanged_System::Execute() {
    for (GameEntity& entity : _entities) {
        ITransformController& controller = *entity.tr().Value;
        if (controller.HasChanged()) controller.SyncFromTransformToEnt();
    }
}

// Only takes a new baseline and copies nothing, so the next Execute looks for moves made after
// this.
void SyncTransformToEnt_IfHasChanged_System::Cleanup() {
    for (GameEntity& entity : _entities) entity.tr().Value->HasChanged(false);
}
