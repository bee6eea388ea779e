// Groups, the live sets of the entities that fit a matcher, and collectors, which remember who entered or left one.
#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/entities/Entity.h"
#include "platform/entities/EntitySet.h"
#include "platform/entities/Matcher.h"

class Collector;

// The part of a group that its context keeps up to date, whatever the entity class.
class GroupBase {
public:
    GroupBase(const MatcherBase& matcher, EntitySetBase& members) : _matcher(matcher), _members(members) {}
    GroupBase(const GroupBase&) = delete;
    GroupBase& operator=(const GroupBase&) = delete;
    virtual ~GroupBase();

    const MatcherBase& matcher() const { return _matcher; }

    // Appends the members to the list.
    virtual void HoldMembers(HeldEntities& list) const = 0;

protected:
    [[noreturn]] void FailNotSingle(const Entity& first) const;

private:
    friend class ContextBase;
    friend class Collector;

    virtual bool hasHandlers() const = 0;
    virtual void Raise(Entity& entity, GroupEvent event) = 0;

    MatcherBase _matcher;
    EntitySetBase& _members;
    std::vector<Collector*> _collectingAdded;
    std::vector<Collector*> _collectingRemoved;
};

// Walk it with `for (GameEntity& entity : group)`; the loop's body may change and destroy entities.
template <class E>
class Group final : public EntitySet<E>, public GroupBase {
public:
    explicit Group(const MatcherBase& matcher) : GroupBase(matcher, *this) {}

    // Raised inside the call that made the change, after all groups and indices have taken it in. Replacing a
    // component that the matcher names raises the removal and then the addition.
    Event<E&> OnEntityAdded;
    Event<E&> OnEntityRemoved;

    // Null when the group is empty; more than one member is an error.
    [[nodiscard]] E* GetSingleEntity() const {
        if (this->empty()) return nullptr;
        E& first = *this->begin();
        if (this->count() > 1) FailNotSingle(first);
        return &first;
    }

    void HoldMembers(HeldEntities& list) const override {
        for (E& entity : *this) list.Add(entity);
    }

private:
    bool hasHandlers() const override { return !OnEntityAdded.empty() || !OnEntityRemoved.empty(); }
    void Raise(Entity& entity, GroupEvent event) override {
        (event == GroupEvent::Added ? OnEntityAdded : OnEntityRemoved).Raise(static_cast<E&>(entity));
    }
};

// Gathers each entity once, in the order of its first change, from groups of one context.
class Collector {
public:
    Collector() = default;
    Collector(const Collector&) = delete;
    Collector& operator=(const Collector&) = delete;
    ~Collector();

    void Watch(GroupBase& group, GroupEvent event);

    // Gathered entities may have been destroyed since.
    const std::vector<Entity*>& entities() const { return _gathered.entities(); }
    void Clear();

private:
    friend class ContextBase;
    friend class GroupBase;

    void Gather(Entity& entity);

    std::vector<GroupBase*> _groups;  // Emptied when the context goes first.
    HeldEntities _gathered;
    std::vector<unsigned char> _isGathered;  // By entity slot.
};
