// Groups, the live sets of the entities that fit a matcher, and collectors, which remember who entered or left one.
#pragma once

#include <utility>
#include <vector>

#include "platform/core/Event.h"
#include "platform/entities/Entity.h"
#include "platform/entities/EntitySet.h"
#include "platform/entities/Matcher.h"

namespace engine {

class Collector;
class ContextBase;
template <class E>
class Group;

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
    template <class E>
    friend class GroupHandlers;

    // Someone has begun to listen: from now on even a replacement that changes no membership is announced here.
    void Hear();

    virtual bool hasHandlers() const = 0;
    virtual void Raise(Entity& entity, GroupEvent event) = 0;

    MatcherBase _matcher;
    EntitySetBase& _members;
    ContextBase* _context = nullptr;
    bool _isHeard = false;
    std::vector<Collector*> _collectingAdded;
    std::vector<Collector*> _collectingRemoved;
};

// The handlers of a group's additions or removals, as an Event. Adding one tells the group that it is heard.
template <class E>
class GroupHandlers {
public:
    using Handler = typename Event<E&>::Handler;

    explicit GroupHandlers(GroupBase& group) : _group(group) {}

    void Add(const Object* owner, Handler handler) {
        _group.Hear();
        _event.Add(owner, std::move(handler));
    }
    void Add(Handler handler) { Add(nullptr, std::move(handler)); }
    void Remove(const Object* owner) { _event.Remove(owner); }
    void Clear() { _event.Clear(); }
    [[nodiscard]] bool empty() const { return _event.empty(); }

private:
    friend class Group<E>;

    GroupBase& _group;
    Event<E&> _event;
};

// Walk it with `for (GameEntity& entity : group)`; the loop's body may change and destroy entities.
template <class E>
class Group final : public EntitySet<E>, public GroupBase {
public:
    explicit Group(const MatcherBase& matcher) : GroupBase(matcher, *this) {}

    // Raised inside the call that made the change, after all groups and indices have taken it in. Replacing a
    // component that the matcher names raises the removal and then the addition.
    GroupHandlers<E> OnEntityAdded{*this};
    GroupHandlers<E> OnEntityRemoved{*this};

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
        (event == GroupEvent::Added ? OnEntityAdded : OnEntityRemoved)._event.Raise(static_cast<E&>(entity));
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

}  // namespace engine
