/*
 * Turns a tree of scene objects with creators into linked game entities. CreateEnts makes an
 * entity for each creator, attaches the creator's object as its view, then ties lifetimes down the
 * tree, and last lets the cross-dependency behaviours connect the results. The collected creators
 * are cached, so a later change to the tree goes unseen until they are collected anew.
 */
#include "base/factories/CreateEntList.h"

#include "base/views/ViewPool.h"
#include "platform/entities/EntityLink.h"
#include "schema/EntityIds.h"

namespace {

GameEntity& EntityOf(CreateEntBase& creator) {
    GameEntity* ent = FindLinkedEntity<GameEntity>(creator.object());
    if (!ent) throw Error(creator.object().path() + " has no entity");
    return *ent;
}

}  // namespace

const std::vector<Ref<CreateEntBase>>& CreateEntBase::ChildrenCreateEntBase() {
    if (!_isCollected) CollectChildren();
    return _childrenCreateEntBase;
}

void CreateEntBase::CollectChildren() {
    _isCollected = true;
    _childrenCreateEntBase.clear();
    std::vector<Ref<SceneObject>> queue = object().children();
    // The queue grows while it is walked, so its size is read again on each pass. The search does
    // not go below a creator: with creator A holding creator B, and a plain C holding creator D,
    // the result is A and D, and B is left for A to collect.
    for (size_t i = 0; i < queue.size(); ++i) {
        const SceneObject& next = *queue[i];
        if (const Ref<CreateEntBase> creator = next.Find<CreateEntBase>()) {
            _childrenCreateEntBase.push_back(creator);
        } else {
            queue.insert(queue.end(), next.children().begin(), next.children().end());
        }
    }
}

void CreateEntBase::RefreshPrefab() {
    CollectChildren();
    for (const Ref<CreateEntBase>& child : _childrenCreateEntBase) child->RefreshPrefab();
}

GameEntity& CreateEntProto::CreateEntAbstract(Contexts& contexts) {
    // No view is made here, because CreateEnts attaches the creator's own object as the view.
    return contexts.Services.GameEnt->Create(contexts, _proto, contexts.game, /*addView=*/false);
}

std::vector<GameEntity*> CreateEntList::CreateEnts(Contexts& contexts) {
    if (!_isCollected) RefreshPrefab();

    std::vector<GameEntity*> ents;
    ents.reserve(_createEntList.size());
    for (const Ref<CreateEntBase>& creator : _createEntList) {
        GameEntity& ent = creator->CreateEntAbstract(contexts);
        contexts.Services.CreateReleaseView->AttachView(contexts, ent, creator->object());
        ents.push_back(&ent);
    }
    if (!ents.empty()) {
        const bool isPooled = static_cast<bool>(object().Find<PoolId>());
        // Has to wait until the loop above is done, because EntityOf throws for a child whose
        // object has no entity linked to it.
        MarkChildrenDestroyWith(contexts, *_createEntList.front(), isPooled);
    }
    for (const Ref<InitEntCrossDependsBase>& init : _initEntCrossDepends) init->InitEntCrossDepends(contexts, ents);
    return ents;
}

void CreateEntList::RefreshPrefab() {
    _isCollected = true;
    _createEntList = object().FindAllInChildren<CreateEntBase>(/*includeInactive=*/true);
    _initEntCrossDepends = object().FindAllInChildren<InitEntCrossDependsBase>(/*includeInactive=*/true);
    // The list already holds the creators of all depths, so each one collects just its own
    // children and no recursion is needed.
    for (const Ref<CreateEntBase>& creator : _createEntList) creator->CollectChildren();
}

void CreateEntList::MarkChildrenDestroyWith(Contexts& contexts, CreateEntBase& creator, bool deactivateOnDestroy) {
    const std::vector<Ref<CreateEntBase>>& children = creator.ChildrenCreateEntBase();
    // Works from the bottom up: with A above B above C, C is tied to B before B is tied to A.
    for (const Ref<CreateEntBase>& child : children) MarkChildrenDestroyWith(contexts, *child, deactivateOnDestroy);
    for (const Ref<CreateEntBase>& child : children) {
        GameEntity& ent = EntityOf(*child);
        DestroyWithExtensions::DestroyWith(ent, contexts, EntityOf(creator));
        if (deactivateOnDestroy) ent.isView_AfterUnlink_Deactivate(true);
    }
}

GameEntity* EntityProvider::Entity() const { return FindLinkedEntity<GameEntity>(*_entLinkHolder); }
