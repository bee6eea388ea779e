// A context makes and owns the entities of one kind, with their component pools, groups and indices.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/entities/Entity.h"
#include "platform/entities/EntityIndex.h"
#include "platform/entities/Group.h"

namespace engine {

// Both lists are in index order.
struct ContextInfo {
    std::string_view name;
    std::span<const std::string_view> componentNames;
    std::span<const ComponentType> componentTypes;
};

class ContextBase {
public:
    ContextBase(const ContextBase&) = delete;
    ContextBase& operator=(const ContextBase&) = delete;
    virtual ~ContextBase();

    [[nodiscard]] const ContextInfo& info() const { return _info; }
    [[nodiscard]] std::string_view name() const { return _info.name; }
    // How many entities are alive.
    [[nodiscard]] int count() const { return _count; }

    void DestroyAllEntities();
    // Destroys all entities and starts the creation indices at 0 again.
    void Reset();

    // The group of the entities that have one component.
    GroupBase& GroupOfComponent(int index);

    void AddEntityIndex(int componentIndex, std::unique_ptr<EntityIndex> index);
    [[nodiscard]] EntityIndex& GetEntityIndex(int componentIndex) const;
    [[nodiscard]] EntityIndex& GetEntityIndex(std::string_view name) const;

protected:
    explicit ContextBase(const ContextInfo& info);

    Entity& EnableEntity();
    void CopyMissingComponents(const Entity& source, Entity& target);
    std::vector<Entity*> LivingEntities() const;
    GroupBase& FindOrAddGroup(const MatcherBase& matcher);

    // The entity of a unique component that has to be there.
    Entity& RequireUnique(Entity* entity, int index) const;
    [[noreturn]] void FailSecondUnique(int index, std::string_view className) const;

private:
    friend class Entity;
    friend class GroupBase;
    friend class HeldEntities;

    // All that depends on one component.
    struct Column {
        explicit Column(const ComponentType& type) : pool(type) {}

        ComponentPool pool;
        std::vector<GroupBase*> groups;  // Those whose matcher names the component.
        GroupBase* ownGroup = nullptr;   // The group of just this component, once it has been asked for.
        std::unique_ptr<EntityIndex> index;
        // Whether one of the groups has a collector or handlers. Until then a replacement has nobody to tell.
        bool isHeard = false;
    };

    // A group event that waits until every group has taken in the change.
    struct Notice {
        GroupBase* group;
        GroupEvent event;
    };

    virtual std::unique_ptr<Entity> MakeEntity() const = 0;
    virtual std::unique_ptr<GroupBase> MakeGroup(const MatcherBase& matcher) const = 0;

    ComponentPool& pool(int index) { return _columns[index].pool; }
    std::string ComponentName(int index) const { return std::string(_info.componentNames[index]); }
    void StoreComponent(Entity& entity, int index, void* component);
    void RemoveComponent(Entity& entity, int index);
    void DestroyEntity(Entity& entity);
    void DropComponents(Entity& entity);
    void Release(Entity& entity);

    // After the component at the index came or went.
    void UpdateGroups(Entity& entity, int index);
    // After the component at the index was replaced or changed in place: its groups hear it leave and come back.
    void AnnounceReplacement(Entity& entity, int index);
    void MarkHeard(const GroupBase& group);
    void Notify(GroupBase& group, Entity& entity, GroupEvent event);
    void RaiseNotices(Entity& entity, std::size_t first);

    ContextInfo _info;
    std::vector<Column> _columns;
    std::vector<std::unique_ptr<Entity>> _entities;
    std::vector<Entity*> _reusable;
    std::vector<std::unique_ptr<GroupBase>> _groups;
    std::vector<Notice> _notices;  // A stack: handlers make changes of their own.
    // By component: whether it has an index or is heard, so that changing it in place is more than a write.
    std::vector<unsigned char> _isWatched;
    int _nextCreationIndex = 0;
    int _count = 0;
};

using IContext = ContextBase;

// Here, where the entity can see its context's columns. The change goes by value, as callables do, so that a small one
// travels in registers.
template <class C, class Change>
void Entity::UpdateAt(int index, Change change) {
    // A destroyed entity counts every component as watched, so that this one test sends it the long way too.
    if (C* component = static_cast<C*>(_components[index]); component && !_isWatched[index]) [[likely]] {
        change(*component);
    } else {
        UpdateWatchedAt<C>(index, std::move(change));
    }
}

template <class C, class Change>
void Entity::UpdateWatchedAt(int index, Change change) {
    if (!_isEnabled) Fail("update", index, "it is destroyed");
    C* component = static_cast<C*>(_components[index]);
    if (!component) Fail("update", index, "it has none");
    if (_context->_columns[index].index) {
        // The index has to see the key before and after the change.
        C changed = *component;
        change(changed);
        ReplaceAt(index, std::move(changed));
        return;
    }
    // Whatever the change managed before it failed is there to be heard of.
    try {
        change(*component);
    } catch (...) {
        _context->AnnounceReplacement(*this, index);
        throw;
    }
    _context->AnnounceReplacement(*this, index);
}

template <class E>
class Context : public ContextBase {
public:
    explicit Context(const ContextInfo& info) : ContextBase(info) {}

    // Raised with the new, still empty entity before its creator gets it.
    Event<E&> OnEntityCreated;

    E& CreateEntity() {
        E& entity = static_cast<E&>(EnableEntity());
        OnEntityCreated.Raise(entity);
        return entity;
    }

    // A new entity with the source's components, except those that creation has already given it, such as its id.
    // The source may belong to another context of the same class.
    E& CloneEntity(const E& source) {
        E& clone = CreateEntity();
        CopyMissingComponents(source, clone);
        return clone;
    }

    // The living entities, oldest first.
    [[nodiscard]] std::vector<E*> GetEntities() const {
        std::vector<E*> entities;
        for (Entity* entity : LivingEntities()) entities.push_back(static_cast<E*>(entity));
        return entities;
    }

    // Equal matchers share one group, which lives as long as the context. Finding it is a search: keep the result.
    Group<E>& GetGroup(const Matcher<E>& matcher) { return static_cast<Group<E>&>(FindOrAddGroup(matcher)); }

    // The one entity with a unique component, or null.
    template <class C>
    requires HoldsComponent<E, C>
    [[nodiscard]] E* UniqueEntity() { return UniqueEntityAt(kComponentIndex<E, C>); }
    // The same for code that cannot go on without it: an EntityError that names context and component if there is none.
    template <class C>
    requires HoldsComponent<E, C>
    [[nodiscard]] E& RequireUniqueEntity() { return RequireUniqueAt(kComponentIndex<E, C>); }

protected:
    E* UniqueEntityAt(int index) { return static_cast<Group<E>&>(GroupOfComponent(index)).GetSingleEntity(); }
    E& RequireUniqueAt(int index) { return static_cast<E&>(RequireUnique(UniqueEntityAt(index), index)); }

    E& CreateUniqueAt(int index, std::string_view className) {
        if (UniqueEntityAt(index)) FailSecondUnique(index, className);
        return CreateEntity();
    }
    E& FindOrCreateUniqueAt(int index) {
        E* entity = UniqueEntityAt(index);
        return entity ? *entity : CreateEntity();
    }
    void SetUniqueFlagAt(int index, bool value) {
        E* entity = UniqueEntityAt(index);
        if (value && !entity) CreateEntity().SetFlagAt(index, true);
        if (!value && entity) entity->Destroy();
    }

private:
    std::unique_ptr<Entity> MakeEntity() const override { return std::make_unique<E>(); }
    std::unique_ptr<GroupBase> MakeGroup(const MatcherBase& matcher) const override {
        return std::make_unique<Group<E>>(matcher);
    }
};

}  // namespace engine
