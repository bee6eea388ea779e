// Systems hold the rules that act on entities, and features run them in a fixed order.
#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/entities/Context.h"

namespace engine {

// A system overrides the steps that it takes part in.
class System : public Object {
public:
    // Once, before the first pass.
    virtual void Initialize() {}
    // In every pass.
    virtual void Execute() {}
    // In every pass, after all systems have executed.
    virtual void Cleanup() {}
    // Once, when the game ends.
    virtual void TearDown() {}
};

// Runs each step on its systems in the order in which they were added. An error in one system is logged under its type
// name and counted, and the later systems still take the step, so that the destroy systems and the clean-up at the end
// of a pass always run and no command outlives its pass. Initialize is not guarded: a system that cannot start stops
// start-up, rather than leave half a game to run.
class Feature : public System {
public:
    Feature() = default;
    explicit Feature(std::string name) : _name(std::move(name)) {}

    const std::string& name() const { return _name; }
    const std::vector<std::unique_ptr<System>>& systems() const { return _systems; }

    void Add(std::unique_ptr<System> system) { _systems.push_back(std::move(system)); }

    template <class T, class... Args>
    T& Add(Args&&... args) {
        T* system = new T(std::forward<Args>(args)...);
        Add(std::unique_ptr<System>(system));
        return *system;
    }

    void Initialize() override;
    void Execute() override;
    void Cleanup() override;
    void TearDown() override;

private:
    std::string _name;
    std::vector<std::unique_ptr<System>> _systems;
};

// The entities that a reactive system is given, in the order of their first change. Never empty.
template <class E>
class Batch {
public:
    struct Iterator {
        Entity* const* at;

        E& operator*() const { return static_cast<E&>(**at); }
        void operator++() { ++at; }
        bool operator==(const Iterator&) const = default;
    };

    explicit Batch(std::span<Entity* const> entities) : _entities(entities) {}

    int count() const { return static_cast<int>(_entities.size()); }
    E& operator[](int index) const { return static_cast<E&>(*_entities[index]); }
    E& front() const { return (*this)[0]; }
    E& back() const { return (*this)[count() - 1]; }
    Iterator begin() const { return {_entities.data()}; }
    Iterator end() const { return {_entities.data() + _entities.size()}; }

private:
    std::span<Entity* const> _entities;
};

// What all reactive systems share, whatever their entity class.
class ReactiveSystemBase : public System {
public:
    void Execute() final;

protected:
    void Watch(GroupBase& group, GroupEvent event) { _collector.Watch(group, event); }

private:
    virtual bool Accepts(const Entity& entity) const = 0;
    virtual void React(std::span<Entity* const> entities) = 0;

    Collector _collector;
    HeldEntities _batch;
};

// Acts on the entities that its triggers have gathered since its last run, from its construction on. Changes that it
// makes itself are gathered for the next run.
template <class E>
class ReactiveSystem : public ReactiveSystemBase {
public:
    using ReactiveSystemBase::Execute;

protected:
    ReactiveSystem(Context<E>& context, const CollectorTrigger<E>& trigger) {
        Watch(context.GetGroup(trigger.matcher), trigger.event);
    }
    ReactiveSystem(Context<E>& context, std::initializer_list<CollectorTrigger<E>> triggers) {
        for (const CollectorTrigger<E>& trigger : triggers) Watch(context.GetGroup(trigger.matcher), trigger.event);
    }

    // A gathered entity may have changed again, or be destroyed and have no components at all.
    virtual bool Filter(const E&) const { return true; }
    virtual void Execute(Batch<E> entities) = 0;

private:
    bool Accepts(const Entity& entity) const final { return Filter(static_cast<const E&>(entity)); }
    void React(std::span<Entity* const> entities) final { Execute(Batch<E>(entities)); }
};

}  // namespace engine
