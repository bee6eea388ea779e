// The end of entities. Game code only flags them Destroy; these systems act on the flag.
#pragma once

#include "base/wiring/EntityActions.h"
#include "schema/Contexts.h"

// Destroys the flagged entities of one context.
template <class E>
class DestroySystem : public System {
public:
    explicit DestroySystem(Context<E>& context) : _flagged(context.GetGroup(Matchers<E>::template Of<Destroy>())) {}

    void Execute() override {
        for (E& entity : _flagged) entity.Destroy();
    }

private:
    Group<E>& _flagged;
};

// Runs the actions that an entity carries for the moment when it is flagged.
class OnDestroySystem : public ReactiveSystem<GameEntity> {
public:
    explicit OnDestroySystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Of<Destroy, OnDestroyComp>()), _contexts(contexts) {}

private:
    bool Filter(const GameEntity& entity) const override { return entity.isDestroy() && entity.hasOnDestroyComp(); }
    void Execute(Batch<GameEntity> entities) override {
        for (GameEntity& entity : entities) {
            const auto actions = entity.onDestroyComp().Actions;  // Held, in case an action takes the component away.
            if (actions) EntityActionExtensions::Run(*actions, _contexts, entity);
        }
    }

    Contexts& _contexts;
};

// Empties a context in every pass.
class DestroyAllEntsSystem : public System {
public:
    explicit DestroyAllEntsSystem(ContextBase& context) : _context(context) {}

    void Execute() override { _context.DestroyAllEntities(); }

private:
    ContextBase& _context;
};

// Flags the members of a group in every pass.
class FlagGroupIsDestroySystem : public System {
public:
    explicit FlagGroupIsDestroySystem(Group<GameEntity>& group) : _group(group) {}

    void Execute() override {
        for (GameEntity& entity : _group) entity.isDestroy(true);
    }

private:
    Group<GameEntity>& _group;
};
