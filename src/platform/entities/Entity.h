// An entity: a set of components that belongs to one context.
//
// Entity objects are never freed while their context lives, but a destroyed one is reused for a later entity. Code that
// keeps an entity beyond the current call therefore keeps its id, or checks its creation index before each use.
#pragma once

#include <concepts>
#include <string>
#include <utility>
#include <vector>

#include "platform/entities/Component.h"
#include "platform/entities/ListenerList.h"

namespace engine {

class ContextBase;

class Entity {
public:
    Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() = default;

    // Counts up from 0 in each context; a reused object gets a new one.
    [[nodiscard]] int creationIndex() const { return _creationIndex; }
    // False once the entity is destroyed.
    [[nodiscard]] bool isEnabled() const { return _isEnabled; }
    [[nodiscard]] ContextBase& context() const { return *_context; }
    [[nodiscard]] const ComponentMask& components() const { return _mask; }
    [[nodiscard]] bool HasComponent(int index) const { return _mask.Has(index); }

    // Leaves every group and index and drops all components. Handlers of those groups can still read the components.
    // Destroying a destroyed entity does nothing.
    void Destroy();

    // For the log: "Game entity 7 (Hp, Id, PrefabId: Coin001)".
    [[nodiscard]] std::string ToString() const;

    // Access by index, on which the typed accessors are built.
    [[nodiscard]] const void* GetComponent(int index) const {
        if (!HasComponent(index)) Fail("read", index, "it has none");
        return _components[index];
    }
    void RemoveComponent(int index);
    // Setting a flag to the state it has announces nothing.
    void SetFlagAt(int index, bool value);

protected:
    // A component with fields is stored where the entity has it, and nowhere else.
    template <class C>
    const C& GetAt(int index) const {
        const void* component = _components[index];
        if (!component) Fail("read", index, "it has none");
        return *static_cast<const C*>(component);
    }
    template <class C>
    void AddAt(int index, C&& component) {
        if (HasComponent(index)) Fail("add", index, "it already has one");
        ReplaceAt(index, std::move(component));
    }
    template <class C>
    void ReplaceAt(int index, C&& component) {
        Store(index, &(*static_cast<C*>(TakeInstance(index)) = std::move(component)));
    }
    // Calls `change` with the stored component and announces it as a replacement. Defined in Context.h.
    template <class C, class Change>
    void UpdateAt(int index, Change change);

    void AddListenerAt(int index, ListenerEntry listener);
    void RemoveListenerAt(int index, const void* listener, bool removeComponentWhenEmpty);

private:
    friend class ContextBase;
    friend class Collector;
    friend class EntitySetBase;
    friend class HeldEntities;

    // For a component that has an index or listeners, and for a destroyed entity. Apart, so that the common case
    // stays small where it is inlined.
    template <class C, class Change>
    [[gnu::noinline]] void UpdateWatchedAt(int index, Change change);

    void* TakeInstance(int index);
    // Puts a pooled instance (null for a flag) at the index, in place of the one that is there.
    void Store(int index, void* component);
    [[noreturn]] void Fail(const char* action, int index, const char* reason) const;

    ContextBase* _context = nullptr;
    const unsigned char* _isWatched = nullptr;  // The context's by component while enabled, else all set.
    ComponentMask _mask;
    std::vector<void*> _components;
    int _creationIndex = 0;
    int _slot = 0;       // The object's place among the entity objects of its context, the same for all its lives.
    int _holdCount = 0;  // A destroyed entity's object is reused only once nothing holds it.
    bool _isEnabled = false;
};

using IEntity = Entity;

// Base of the generated entity classes: access by component class and by event tag, for templates.
template <class E>
class TypedEntity : public Entity {
public:
    template <class C>
    requires HoldsComponent<E, C>
    [[nodiscard]] bool Has() const { return HasComponent(kComponentIndex<E, C>); }

    // Works for flags too, so that one template can serve both kinds.
    template <class C>
    requires HoldsComponent<E, C>
    [[nodiscard]] ComponentRead<C> Get() const {
        if constexpr (std::is_empty_v<C>) {
            (void)GetComponent(kComponentIndex<E, C>);
            return C{};
        } else {
            return GetAt<C>(kComponentIndex<E, C>);
        }
    }

    template <class C>
    requires(HoldsComponent<E, C> && !std::is_empty_v<C>) void Add(C component) {
        AddAt(kComponentIndex<E, C>, std::move(component));
    }

    // Adds the component when it is absent. Announced even when the value stays the same.
    template <class C>
    requires(HoldsComponent<E, C> && !std::is_empty_v<C>) void Replace(C component) {
        ReplaceAt(kComponentIndex<E, C>, std::move(component));
    }

    // Changes the stored component where it is: `Update<HpComponent>([](HpComponent& hp) { hp.Value -= 1; })`.
    template <class C, class Change>
    requires(HoldsComponent<E, C> && !std::is_empty_v<C> && std::invocable<Change&, C&>) void Update(Change change) {
        UpdateAt<C>(kComponentIndex<E, C>, std::move(change));
    }

    template <class C>
    requires HoldsComponent<E, C>
    void Remove() { RemoveComponent(kComponentIndex<E, C>); }

    template <class C>
    requires(HoldsComponent<E, C>&& std::is_empty_v<C>) void SetFlag(bool value) {
        SetFlagAt(kComponentIndex<E, C>, value);
    }

    template <class Tag>
    requires std::is_same_v<E, typename Tag::Entity>
    void AddListener(Ref<typename Tag::Listener> listener) {
        AddListenerAt(Tag::kListenersIndex, ListenerEntry::Of(listener));
    }

    template <class Tag>
    requires std::is_same_v<E, typename Tag::Entity>
    void RemoveListener(const typename Tag::Listener* listener, bool removeComponentWhenEmpty = true) {
        RemoveListenerAt(Tag::kListenersIndex, listener, removeComponentWhenEmpty);
    }
};

// A list of entities that keeps their objects from being reused, also after they are destroyed.
class HeldEntities {
public:
    HeldEntities() = default;
    HeldEntities(const HeldEntities&) = delete;
    HeldEntities& operator=(const HeldEntities&) = delete;

    const std::vector<Entity*>& entities() const { return _entities; }

    void Add(Entity& entity) {
        _entities.push_back(&entity);
        ++entity._holdCount;
    }
    // Not done on destruction, since by then the context may be gone.
    void ReleaseAll();

    // Releases a list at the end of a scope, however the scope is left.
    struct ReleaseAtExit {
        HeldEntities& held;
        ~ReleaseAtExit() { held.ReleaseAll(); }
    };

private:
    std::vector<Entity*> _entities;
};

}  // namespace engine
