/*
 * Finds a branch by its name within one pool, and gathers the branches that a whole set of level
 * assets refers to.
 */
#include "fight/levels/BranchAssets.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"

Ref<SceneObject> BranchPrefabPool::GetByName(std::string_view name) const {
    const auto found = std::ranges::find_if(_branches, [name](const auto& branch) { return branch->name == name; });
    return found == _branches.end() ? nullptr : *found;
}

std::vector<Ref<SceneObject>> BranchPrefabRangesObj::GetAllPrefabs() const {
    std::vector<Ref<SceneObject>> all;
    const auto add = [&all](const Ref<SceneObject>& branch) {
        // Unset references are dropped and the first appearance counts: A, B, unset, A gives A, B.
        // The order is that of the calls below, with the tutorial branch first.
        if (branch && std::ranges::count(all, branch) == 0) all.push_back(branch);
    };
    const auto addPools = [&add](const BranchPools& pools) {
        for (const Ref<BranchPrefabPoolObj>& pool : pools) std::ranges::for_each(pool->Get(), add);
    };

    add(_tutorialBranch);
    addPools(_ifNoRangeBranchPools);
    addPools(_bossBranchPools);
    for (const LevelData& level : _levelDatas) {
        for (const BranchPrefabRanges& range : level._ranges) addPools(range._branchPools);
    }
    return all;
}
