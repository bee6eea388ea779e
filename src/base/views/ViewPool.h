// The registry of object templates, and the pools that keep their copies between uses, so that coins and effects are
// not made and destroyed during play.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/ids/Ids.h"
#include "platform/scene/SceneObject.h"
#include "schema/Contexts.h"

// The pool's hooks. They reach the root of a copy and the objects of its nested creators, the deepest first.
struct IBeforeAcquire {
    virtual ~IBeforeAcquire() = default;
    virtual void OnBeforeAcquire() = 0;
};

struct IBeforeRelease {
    virtual ~IBeforeRelease() = default;
    virtual void OnBeforeRelease() = 0;
};

struct IPrefabData {
    virtual ~IPrefabData() = default;
    virtual const std::string& PrefabId() const = 0;
    virtual int Pool_InitCount() const = 0;
    virtual Ref<SceneObject> Prefab() const = 0;
};

struct PrefabData : IPrefabData {
    std::string _prefabId;
    int _pool_InitCount = 0;  // Copies to park at start-up.
    Ref<SceneObject> _prefab;
    FIELDS(_prefabId, _pool_InitCount, _prefab)

    const std::string& PrefabId() const override { return _prefabId; }
    int Pool_InitCount() const override { return _pool_InitCount; }
    Ref<SceneObject> Prefab() const override { return _prefab; }
    [[nodiscard]] static bool Validate(std::string_view key) { return ContainsId(PrefabIds::Ids, key); }
};

class PrefabHolder : public Asset, public IPrefabHolder {
public:
    std::vector<PrefabData> _prefabDatas;
    FIELDS(_prefabDatas)

    // Acts once. Two rows with one id are an error.
    void Init() override;
    void PreloadPrefabs(Contexts& contexts) override;
    // An unknown id is an error.
    Ref<SceneObject> Get(const std::string& key) override;
    void Add(const std::string& key, Ref<SceneObject> value) override { _prefabs[key] = value; }

    [[nodiscard]] const std::map<std::string, Ref<SceneObject>>& Prefabs() const { return _prefabs; }

private:
    std::map<std::string, Ref<SceneObject>> _prefabs;
    bool _isInited = false;
};

// Names the pool that a copy goes back to.
struct PoolId : Behaviour {
    std::string Value;
    FIELDS(Value)
};

// Parks the copies of each template under an inactive object, and hands out the one that has waited longest.
class PrefabPool : public Object, public IPrefabPoolService {
public:
    PrefabPool() : _parent(SceneObject::Create("PrefabPool")) {}

    void Preload(Contexts& contexts, const std::string& prefabId, int totalCount) override;
    // The copy keeps the active flag that it was parked with.
    Ref<SceneObject> Acquire(Contexts& contexts, const std::string& prefabId, Ref<SceneObject> parent,
                             bool worldPositionStays) override;
    void Release(Contexts& contexts, Ref<SceneObject> instance) override;

private:
    SceneObject& PoolOf(const std::string& prefabId);

    Ref<SceneObject> _parent;
    std::map<std::string, Ref<SceneObject>> _pools;
};
