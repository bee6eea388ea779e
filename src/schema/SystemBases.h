// The shapes that most systems have.
#pragma once

#include "schema/Contexts.h"

// One that runs at start-up or in every pass, whatever has changed.
class PlainSystem : public System {
public:
    explicit PlainSystem(Contexts& contexts) : _contexts(contexts) {}

protected:
    Contexts& _contexts;
};

// Reacts to the entities on which Trigger was added or replaced, if they still have it and all of Also:
//
//     struct OnBossDead : ReactTo<GameEntity, DeadComponent, Enemy_BossComponent> {
//         using ReactTo::ReactTo;
//         void Execute(Batch<GameEntity> bosses) override;
//     };
template <class E, class Trigger, class... Also>
class ReactTo : public ReactiveSystem<E> {
public:
    explicit ReactTo(Contexts& contexts)
        : ReactiveSystem<E>(contexts.Of<E>(), Matchers<E>::template Of<Trigger>()), _contexts(contexts) {}

protected:
    bool Filter(const E& entity) const override {
        return (entity.template Has<Trigger>() && ... && entity.template Has<Also>());
    }

    Contexts& _contexts;
};

// Takes a component or flag off every entity at the end of each pass.
template <class E, class C>
class ClearEachPass : public System {
public:
    explicit ClearEachPass(Contexts& contexts) : _holders(contexts.Of<E>().GetGroup(Matchers<E>::template Of<C>())) {}

    void Cleanup() override {
        for (E& entity : _holders) entity.template Remove<C>();
    }

private:
    Group<E>& _holders;
};
