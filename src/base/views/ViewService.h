// Gives entities their scene objects and takes them back. An entity has View and Tr exactly while it has an object.
// The link hooks reach only the behaviours of the view's root.
#pragma once

#include "platform/scene/SceneObject.h"
#include "schema/Contexts.h"

class CreateReleaseViewService : public Object, public ICreateReleaseViewService {
public:
    explicit CreateReleaseViewService(Contexts& contexts) : _contexts(contexts) {}

    // The object is neither activated nor linked.
    Ref<SceneObject> CreateView(Contexts& contexts, const std::string& prefabId, bool isPooled, Ref<SceneObject> parent,
                                bool worldPositionStays) override;
    void AttachView(Contexts& contexts, GameEntity& ent, Ref<SceneObject> inst) override;
    // The object may already be gone, for example with its scene.
    void ReleaseView(Contexts& contexts, GameEntity& ent) override;

private:
    Contexts& _contexts;
};

// Keeps the view's entity in the game when it dies, so that its death can be shown.
struct PreAfterLink_FlagDeadDontDestroy : Behaviour, IPreAfterLink {
    void PreAfterLink(Contexts&, GameEntity& entity) override { entity.isDead_DontDestroy(true); }
};

// Marks the views of entities that are about to be destroyed. The mark lasts one pass.
class FlagReleaseView_IfEntIsDestroy_System : public ReactiveSystem<GameEntity> {
public:
    explicit FlagReleaseView_IfEntIsDestroy_System(Contexts& contexts);

    void Cleanup() override;

private:
    bool Filter(const GameEntity& entity) const override { return entity.isDestroy() && entity.hasView(); }
    void Execute(Batch<GameEntity> entities) override;

    Group<GameEntity>& _flagged;
};

class ReleaseViewSystem : public System {
public:
    explicit ReleaseViewSystem(Contexts& contexts);

    void Execute() override;

private:
    Contexts& _contexts;
    Group<GameEntity>& _flagged;
};

// A lighter way to adopt an object than AttachView: no transform controller, and no PreAfterLink.
class LinkExistingViewSystem : public ReactiveSystem<GameEntity> {
public:
    explicit LinkExistingViewSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::LinkExistingView()), _contexts(contexts) {}

private:
    bool Filter(const GameEntity& entity) const override { return entity.hasLinkExistingView() && !entity.hasView(); }
    void Execute(Batch<GameEntity> entities) override;

    Contexts& _contexts;
};
