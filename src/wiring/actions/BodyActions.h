// Actions on rigid bodies and colliders, and those that scatter things at random.
#pragma once

#include "base/gameplay/EnemyViews.h"
#include "base/wiring/EntityActions.h"
#include "platform/scene/Physics.h"
#include "platform/scene/SceneObject.h"
#include "schema/Contexts.h"

// Sets one of a body's velocities to a vector drawn from a box, times a drawn speed.
template <Vec3 RigidBody::*Velocity, bool NormalizesByDefault>
struct EntAction_RigidB_SetRandom : EntAction_Base_MBeh {
    Ref<RigidBody> _rigidB;
    bool _useTooImpulseTakerMult = false;
    bool _normalize = NormalizesByDefault;
    MinMax _speed, _x, _y, _z;
    FIELDS(_rigidB, _useTooImpulseTakerMult, _normalize, _speed, _x, _y, _z)

    void Act(Contexts& contexts, GameEntity& ent) override {
        const auto draw = [&](MinMax range) { return contexts.Services.Random->Range(range.Min, range.Max); };
        float speed = draw(_speed);
        if (_useTooImpulseTakerMult && ent.hasStat_ImpulseTaker_Multiplier()) {
            speed *= ent.stat_ImpulseTaker_Multiplier().Value;
        }
        const Vec3 direction{draw(_x), draw(_y), draw(_z)};  // Braces keep the order of the draws.
        (*_rigidB).*Velocity = (_normalize ? Math::Normalized(direction) : direction) * speed;
    }
};
struct EntAction_RigidB_SetRandomV_MBeh : EntAction_RigidB_SetRandom<&RigidBody::velocity, true> {};
struct EntAction_RigidB_SetRandomTorque_MBeh : EntAction_RigidB_SetRandom<&RigidBody::angularVelocity, false> {};

// Moves the entity to a point in a box.
struct EntAction_SetRandomPos_InBounds_MBeh : EntAction_Base_MBeh {
    struct Box {
        Vec3 center;
        Vec3 extents;  // Half its size.
        FIELDS(center, extents)
    };

    bool _isLocal = false;  // The box counts from this object's position.
    Box _bounds;
    FIELDS(_isLocal, _bounds)

    void Act(Contexts& contexts, GameEntity& ent) override {
        const Vec3 min = _bounds.center - _bounds.extents;
        const Vec3 max = _bounds.center + _bounds.extents;
        Vec3 point;
        for (int axis = 0; axis < 3; ++axis) point[axis] = contexts.Services.Random->Range(min[axis], max[axis]);
        ent.tr().Value->PosWorld(_isLocal ? point + object().position() : point);
    }
};

struct EntAction_RigidB_Switch_Base : EntAction_Base_MBeh {
    Ref<RigidBody> _behaviour;
    bool _value = false;
    FIELDS(_behaviour, _value)
};

struct EntAction_RigidB_DetectCollisions_MBeh : EntAction_RigidB_Switch_Base {
    void Act(Contexts&, GameEntity&) override { _behaviour->detectCollisions = _value; }
};

struct EntAction_RigidB_IsKinematic_MBeh : EntAction_RigidB_Switch_Base {
    void Act(Contexts&, GameEntity&) override { _behaviour->isKinematic = _value; }
};

struct EntAction_RigidB_Sleep_MBeh : EntAction_RigidB_Switch_Base {
    void Act(Contexts&, GameEntity&) override { _value ? _behaviour->Sleep() : _behaviour->WakeUp(); }
};

struct EntAction_SetRigidBValues_MBeh : EntAction_Base_MBeh {
    Ref<RigidBody> _rigidB;
    bool _isKinematic = false;
    FIELDS(_rigidB, _isKinematic)

    void Act(Contexts&, GameEntity&) override { _rigidB->isKinematic = _isKinematic; }
};

struct EntAction_Collider_Enabled_MBeh : EntAction_Base_MBeh {
    Ref<Collider> _behaviour;
    bool _value = false;
    FIELDS(_behaviour, _value)

    void Act(Contexts&, GameEntity&) override { _behaviour->SetEnabled(_value); }
};

// Lets every active collider under the roots tell which entity it belongs to.
struct EntAction_PrepareRoomObjView_MBeh : EntAction_Base_MBeh {
    std::vector<Ref<SceneObject>> _viewRoots;
    FIELDS(_viewRoots)

    void Act(Contexts&, GameEntity& ent) override {
        for (const Ref<SceneObject>& root : _viewRoots) {
            for (const Ref<Collider>& collider : root->FindAllInChildren<Collider>()) {
                collider->object().GetOrAdd<EntCollision_MBeh>()->EntId(ent.id().Value);
            }
        }
    }
};
