// The building blocks of entity recipes: each writes a component or two onto an entity. A plain parameter is written
// inside its recipe; its twin with the suffix _SObj is an asset that recipes can share.
#pragma once

#include <string>

#include "base/wiring/EntityParams.h"
#include "fight/EntityLookups.h"
#include "platform/core/Enum.h"
#include "schema/Contexts.h"

// Content writes the parameter's fields directly on the asset.
template <class T>
struct EntParam_Base_T_SObj : EntParam_Base_SObj {
    T _wrap;
    FIELDS(FieldsOf(_wrap))

    [[nodiscard]] T& Wrap() { return _wrap; }
    void Act(Contexts& contexts, IEntity& ent) override { _wrap.Act(contexts, ent); }
};

// A parameter for the entities of one context, or for all that can have one component. Any other entity is an error.
template <class E, class Base = EntParam_Base>
struct EntParam_For : Base {
    void Act(Contexts& contexts, IEntity& ent) override {
        E* target = dynamic_cast<E*>(&ent);
        if (!target) throw Error(TypeName(typeid(*this)) + " needs a " + TypeName(typeid(E)));
        Write(contexts, *target);
    }

    virtual void Write(Contexts& contexts, E& ent) = 0;
};

// The condition that completes an achievement. It reads: the game's value, `_compareOp`, `_valueB`.
struct EntParam_Condition_Base : EntParam_For<AchieveEntity> {
    CompareOp _compareOp = CompareOp::Undefined;
    int _valueB = 0;
    FIELDS(_compareOp, _valueB)

    // The condition in short, for whoever edits the catalogue.
    [[nodiscard]] virtual std::string InfoStr() const {
        return "x " + CompareOpExtensions::ToStr(_compareOp) + " " + std::to_string(_valueB);
    }
};

struct EntParam_Achieve_OnLevelI : EntParam_Condition_Base {
    void Write(Contexts&, AchieveEntity& ent) override { ent.ReplaceAchieve_OnLevelI(_compareOp, _valueB); }
};
struct EntParam_Achieve_OnLevelI_SObj : EntParam_Base_T_SObj<EntParam_Achieve_OnLevelI> {};

struct EntParam_BossDeadCount : EntParam_Condition_Base {
    void Write(Contexts&, AchieveEntity& ent) override { ent.ReplaceAchieve_OnBossDeadCount(_compareOp, _valueB); }
};
struct EntParam_BossDeadCount_SObj : EntParam_Base_T_SObj<EntParam_BossDeadCount> {};

struct EntParam_MegaBossDeadCount : EntParam_Condition_Base {
    void Write(Contexts&, AchieveEntity& ent) override { ent.ReplaceAchieve_OnMegaBossDeadCount(_compareOp, _valueB); }
};
struct EntParam_MegaBossDeadCount_SObj : EntParam_Base_T_SObj<EntParam_MegaBossDeadCount> {};

struct EntParam_Achieve_OnEquipLevelI : EntParam_Condition_Base {
    Equip_Group _equipGroup = Equip_Group::Undefined;
    FIELDS(_equipGroup, FieldsOf<EntParam_Condition_Base>(*this))

    std::string InfoStr() const override {
        return std::string(EnumName(_equipGroup)) + ": " + EntParam_Condition_Base::InfoStr();
    }
    void Write(Contexts&, AchieveEntity& ent) override {
        ent.ReplaceAchieve_OnEquipLevelI(_compareOp, _valueB, _equipGroup);
    }
};
struct EntParam_Achieve_OnEquipLevelI_SObj : EntParam_Base_T_SObj<EntParam_Achieve_OnEquipLevelI> {};

struct EntParam_Achieve_SaveId : EntParam_For<AchieveEntity> {
    std::string SaveId;
    FIELDS(SaveId)

    void Write(Contexts&, AchieveEntity& ent) override { ent.ReplaceAchieve_SaveId(SaveId); }
};
struct EntParam_Achieve_SaveId_SObj : EntParam_Base_T_SObj<EntParam_Achieve_SaveId> {};

struct EntParam_Coins : EntParam_For<ICoinsEntity> {
    int _value = 0;
    FIELDS(_value)

    void Write(Contexts&, ICoinsEntity& ent) override { ent.ReplaceCoins(_value); }
};
struct EntParam_Coins_SObj : EntParam_Base_T_SObj<EntParam_Coins> {};

struct EntParam_Hp : EntParam_For<GameEntity> {
    float _hp = 0;
    FIELDS(_hp)

    void Write(Contexts&, GameEntity& ent) override { ent.ReplaceHp(_hp); }
};
struct EntParam_Hp_SObj : EntParam_Base_T_SObj<EntParam_Hp> {};

// The rest exist as assets only.

struct EntParam_Size_Random_SObj : EntParam_For<GameEntity, EntParam_Base_SObj> {
    float _min = 0;
    float _max = 0;
    FIELDS(_min, _max)

    void Write(Contexts& contexts, GameEntity& ent) override {
        ent.ReplaceSize(contexts.Services.Random->Range(_min, _max));
    }
};

struct EntParam_Stat_MoveSpeed : EntParam_For<GameEntity, EntParam_Base_SObj> {
    float _value = 0;
    FIELDS(_value)

    void Write(Contexts&, GameEntity& ent) override { ent.ReplaceStat_MoveSpeed(_value); }
};

struct EntParam_Stat_ImpulseTaker_Multiplier : EntParam_For<GameEntity, EntParam_Base_SObj> {
    float _value = 0;
    FIELDS(_value)

    void Write(Contexts&, GameEntity& ent) override { ent.ReplaceStat_ImpulseTaker_Multiplier(_value); }
};

// Starts a spawner afresh: `_count` entities, one every `_timer` seconds.
struct EntParam_Spawner_Values : EntParam_For<GameEntity, EntParam_Base_SObj> {
    int _count = 0;
    Ref<EntConfig_Base_SObj> _entConfig;
    float _timer = 0;
    FIELDS(_count, _entConfig, _timer)

    void Write(Contexts& contexts, GameEntity& ent) override {
        ent.ReplaceSpawner_Count(_count, 0);
        ent.ReplaceSpawner_EntConfig(_entConfig);
        EntityWithId(contexts.trig, ent.spawner_TrigEntId().Id_TrigEnt).ReplaceTrigger_Timer(_timer, 0);
    }
};
