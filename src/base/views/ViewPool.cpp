/*
 * Looks up templates by id and recycles their copies. MakeCopy writes the template's id into the
 * copy's PoolId, and Release reads it to find the way back. A pool's free copies are simply the
 * children of its object, so a change of parent is all that parks a copy or takes it out.
 * PrefabHolder::Init has to run before PreloadPrefabs, whose copies come from the map that it
 * fills.
 */
#include "base/views/ViewPool.h"

#include "base/factories/CreateEntList.h"
#include "base/views/ObjectHelpers.h"

namespace {

template <class Hook>
void RunHooks(SceneObject& object, void (Hook::*hook)()) {
    // An object without a creator has no nested ones to visit, and only its own hooks run.
    if (const Ref<CreateEntBase> creator = object.Find<CreateEntBase>()) {
        for (const Ref<CreateEntBase>& child : creator->ChildrenCreateEntBase()) RunHooks(child->object(), hook);
    }
    for (const Ref<Hook>& behaviour : object.FindAll<Hook>()) ((*behaviour).*hook)();
}

Ref<SceneObject> MakeCopy(Contexts& contexts, const std::string& prefabId, Ref<SceneObject> parent, Keep keep) {
    const Ref<SceneObject> copy = Instantiate(contexts.Services.PrefabHolder->Get(prefabId), parent, keep);
    copy->GetOrAdd<PoolId>()->Value = prefabId;
    return copy;
}

}  // namespace

void PrefabHolder::Init() {
    // The flag is set before the rows are read, so a later call does nothing even if this one
    // throws.
    if (std::exchange(_isInited, true)) return;
    for (const PrefabData& row : _prefabDatas) {
        // An existing entry is kept by emplace, so an id entered earlier through Add counts as a
        // duplicate too.
        const bool isNew = _prefabs.emplace(row.PrefabId(), row.Prefab()).second;
        if (!isNew) throw Error("Two templates have the id \"" + row.PrefabId() + "\"");
    }
}

void PrefabHolder::PreloadPrefabs(Contexts& contexts) {
    for (const PrefabData& row : _prefabDatas) {
        if (row.Pool_InitCount() > 0)
            contexts.Services.PrefabPool->Preload(contexts, row.PrefabId(), row.Pool_InitCount());
    }
}

Ref<SceneObject> PrefabHolder::Get(const std::string& key) {
    const auto found = _prefabs.find(key);
    if (found == _prefabs.end()) throw OutOfRangeError("No template has the id \"" + key + "\"");
    return found->second;
}

SceneObject& PrefabPool::PoolOf(const std::string& prefabId) {
    Ref<SceneObject>& pool = _pools[prefabId];
    // A new id gets a null handle from the map, and its pool object is made on first use.
    if (!pool) {
        pool = SceneObject::Create(prefabId, _parent);
        pool->SetActive(false);
    }
    return *pool;
}

void PrefabPool::Preload(Contexts& contexts, const std::string& prefabId, int totalCount) {
    // Fills up to the total instead of adding that many: with 3 copies parked and a total of 5,
    // two are made.
    SceneObject& pool = PoolOf(prefabId);
    while (std::ssize(pool.children()) < totalCount) MakeCopy(contexts, prefabId, pool, Keep::Local);
}

Ref<SceneObject> PrefabPool::Acquire(Contexts& contexts, const std::string& prefabId, Ref<SceneObject> parent,
                                     bool worldPositionStays) {
    const std::vector<Ref<SceneObject>>& parked = PoolOf(prefabId).children();
    Ref<SceneObject> copy;
    if (parked.empty()) {
        copy = MakeCopy(contexts, prefabId, parent, KeepWorldIf(worldPositionStays));
    } else {
        copy = parked.front();
        copy->SetParent(parent, KeepWorldIf(worldPositionStays));
    }
    // Runs once the copy is under its new parent, whether it was parked or newly made.
    RunHooks(*copy, &IBeforeAcquire::OnBeforeAcquire);
    return copy;
}

void PrefabPool::Release(Contexts&, Ref<SceneObject> instance) {
    const Ref<PoolId> poolId = instance->Find<PoolId>();
    // Without a pool id there is nowhere to go back to, so the object is destroyed and its release
    // hooks are not called.
    if (!poolId || poolId->Value.empty()) return GameObjectExtensions::DestroyGameObj(*instance);
    RunHooks(*instance, &IBeforeRelease::OnBeforeRelease);
    instance->SetParent(PoolOf(poolId->Value));
}
