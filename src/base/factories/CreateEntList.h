// How scenes and templates describe their entities. Each object that is to become one carries a creator, and the root
// above them carries the list that sets them going.
#pragma once

#include <string>
#include <vector>

#include "base/ids/Ids.h"
#include "platform/scene/SceneObject.h"
#include "schema/Contexts.h"

// Called on the root objects of a loaded scene, before their entities are created.
struct IRefresh {
    virtual ~IRefresh() = default;
    virtual void Refresh(Contexts& contexts) = 0;
};

struct IInitEntCrossDepends {
    virtual ~IInitEntCrossDepends() = default;
    virtual void InitEntCrossDepends(Contexts& contexts, const std::vector<GameEntity*>& ents) = 0;
};

// Ties the entities of one list to each other, once all of them exist.
struct InitEntCrossDependsBase : Behaviour, IInitEntCrossDepends {};

class CreateEntBase : public Behaviour {
public:
    virtual GameEntity& CreateEntAbstract(Contexts& contexts) = 0;
    GameEntity& CreateEnt(Contexts& contexts) { return CreateEntAbstract(contexts); }

    // The nearest creators below this object, breadth first. Collected on first use.
    const std::vector<Ref<CreateEntBase>>& ChildrenCreateEntBase();
    void CollectChildren();
    // Collects anew, here and in all creators below.
    void RefreshPrefab();

private:
    std::vector<Ref<CreateEntBase>> _childrenCreateEntBase;
    bool _isCollected = false;
};

struct CreateEntProto : CreateEntBase {
    std::string _proto;
    FIELDS(_proto)

    static constexpr IdList ProtoId = EntIds::Ids;

    GameEntity& CreateEntAbstract(Contexts& contexts) override;
};

class CreateEntList : public Behaviour, public IRefresh {
public:
    // One entity for each creator here and below, inactive ones too, with the creator's object as its view. Those below
    // the first creator die with the entity above them.
    std::vector<GameEntity*> CreateEnts(Contexts& contexts);

    // Collects the creators anew. Without this they are collected on first use.
    void RefreshPrefab();
    void Refresh(Contexts&) override { RefreshPrefab(); }

    // With `deactivateOnDestroy` the children's objects stay in place when their entities go, as a pooled copy needs.
    static void MarkChildrenDestroyWith(Contexts& contexts, CreateEntBase& creator, bool deactivateOnDestroy);

private:
    std::vector<Ref<CreateEntBase>> _createEntList;
    std::vector<Ref<InitEntCrossDependsBase>> _initEntCrossDepends;
    bool _isCollected = false;
};

struct EntityProvider : Behaviour {
    Ref<SceneObject> _entLinkHolder;
    FIELDS(_entLinkHolder)

    void EntLinkProvider(Ref<SceneObject> holder) { _entLinkHolder = holder; }
    // Null when the holder is not the view of a game entity.
    [[nodiscard]] GameEntity* Entity() const;
};

struct IGetEnt_Base : Behaviour, IGetEntId {};
