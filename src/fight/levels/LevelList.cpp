/*
 * Looks levels up by type and index. One switch picks the list for a type, and the count and the
 * lookup both go through it, so the range check measures the same list that is then read.
 */
#include "fight/levels/LevelList.h"

#include <fmt/format.h>

#include "fight/flow/Outcome.h"
#include "platform/core/Enum.h"
#include "platform/scene/SceneObject.h"
#include "schema/Contexts.h"

namespace {

// The boss list has another element type than the other two, so the visitor must accept both and
// return one type for all three.
template <class Visitor>
decltype(auto) VisitList(const LevelGenObj& lists, LevelType levelType, Visitor visit) {
    switch (levelType) {
        case LevelType::Regular: return visit(lists._levels);
        case LevelType::Boss: return visit(lists._levelsBoss);
        case LevelType::After: return visit(lists._levelsAfter);
        default: throw OutOfRangeError(fmt::format("levelType is out of range: {}", static_cast<int>(levelType)));
    }
}

}  // namespace

void LevelGenObj::GoToLevel() const { Utils::GoToLevelI(RunningGame(), _debugLevelI); }

void MapSectionService::RefreshPrefabs(Contexts& contexts) {
    for (const Ref<SceneObject>& prefab : _levelGenObj->GetAllPrefabs()) _branches[prefab->name] = prefab;
    // The names stay in _branches even without a holder, and a later call hands them over.
    if (!contexts.Services.PrefabHolder) return;
    for (const auto& [name, prefab] : _branches) contexts.Services.PrefabHolder->Add(name, prefab);
}

int MapSectionService::GetLevelCount(LevelType levelType) const {
    return VisitList(*_levelGenObj, levelType, [](const auto& list) { return static_cast<int>(list.size()); });
}

const ILevel& MapSectionService::GetLevel(LevelType levelType, int levelI) const {
    if (levelI < 0 || levelI >= GetLevelCount(levelType)) {
        throw OutOfRangeError(fmt::format("There is no {} level {}", EnumName(levelType), levelI));
    }
    // The stated return type gives a reference into the asset's own list, not a copy.
    return VisitList(*_levelGenObj, levelType, [levelI](const auto& list) -> const ILevel& { return list[levelI]; });
}

const ILevel& MapSectionService::GetCurLevel(Contexts& contexts) const {
    const Level_CurDataComponent current = contexts.gameState.level_CurData();
    return GetLevel(current.LevelType, current.LevelI);
}
