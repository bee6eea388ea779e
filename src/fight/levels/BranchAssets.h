// Assets that say which section templates, called branches, may appear where in a level built from map sections.
#pragma once

#include <string_view>
#include <vector>

#include "base/config/ListAssets.h"
#include "schema/Contexts.h"

struct BranchPrefabPool {
    std::vector<Ref<SceneObject>> _branches;
    FIELDS(_branches)

    // Unset when no branch has that name.
    [[nodiscard]] Ref<SceneObject> GetByName(std::string_view name) const;
};

struct BranchPrefabPoolObj : AssetListObj<Ref<SceneObject>> {
    BranchPrefabPool _pool;
    FIELDS(_pool)

    std::vector<Ref<SceneObject>>& Get() override { return _pool._branches; }
    void Set(std::vector<Ref<SceneObject>> list) override { _pool._branches = std::move(list); }
};

using BranchPools = std::vector<Ref<BranchPrefabPoolObj>>;

// The pools for one stretch of a level.
struct BranchPrefabRanges {
    MinMax _minMax;
    BranchPools _branchPools;
    FIELDS(_minMax, _branchPools)
};

struct LevelData {
    float _finishAt = 0;
    std::vector<BranchPrefabRanges> _ranges;
    FIELDS(_finishAt, _ranges)
};

struct BranchPrefabRangesObj : Asset {
    Ref<SceneObject> _tutorialBranch;
    BranchPools _ifNoRangeBranchPools;
    BranchPools _bossBranchPools;
    std::vector<LevelData> _levelDatas;
    FIELDS(_tutorialBranch, _ifNoRangeBranchPools, _bossBranchPools, _levelDatas)

    // Each branch once.
    [[nodiscard]] std::vector<Ref<SceneObject>> GetAllPrefabs() const;
};

// An entity to be made at a place in a level.
struct ILevelItemData {
    virtual ~ILevelItemData() = default;

    virtual Vec3 Pos() const = 0;
    virtual Ref<EntConfig_Base_SObj> EntConfig() const = 0;
};

struct LevelItemData_Obj : Asset, ILevelItemData {
    Vec3 _pos;
    Ref<EntConfig_Base_SObj> _entConfig;
    FIELDS(_pos, _entConfig)

    Vec3 Pos() const override { return _pos; }
    Ref<EntConfig_Base_SObj> EntConfig() const override { return _entConfig; }
};
