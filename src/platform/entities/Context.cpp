/*
 * Creates, recycles and destroys entities, and keeps groups, entity indexes and collectors in step
 * with their components. Each component class has a column with its pool, its optional index and
 * the groups that mention it, so a write looks just at those. A write settles the index, the
 * stored value, the mask and the memberships before its handlers run. Handler calls wait on the
 * _notices stack, which nests because a handler may write again. Hold counts keep a destroyed
 * entity from being reused while someone still works with it.
 */
#include "platform/entities/Context.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace engine {

namespace {

// Runs a function at the end of a scope, also when a handler throws.
template <class Function>
struct AtExit {
    Function function;
    ~AtExit() { function(); }
};
template <class Function>
AtExit(Function) -> AtExit<Function>;

// What a destroyed entity sees: every component is watched.
constexpr auto kAllWatched = [] {
    std::array<unsigned char, ComponentMask::kCapacity> all{};
    all.fill(1);
    return all;
}();

}  // namespace

ContextBase::ContextBase(const ContextInfo& info) : _info(info) {
    _columns.reserve(info.componentTypes.size());
    for (const ComponentType& type : info.componentTypes) _columns.emplace_back(type);
    // Living entities keep a pointer into this array, so its size must stay fixed from here on.
    _isWatched.resize(_columns.size());
}

ContextBase::~ContextBase() = default;

Entity& ContextBase::EnableEntity() {
    if (_reusable.empty()) {
        Entity& made = *_entities.emplace_back(MakeEntity());
        made._context = this;
        made._components.resize(_columns.size());
        made._slot = static_cast<int>(_entities.size()) - 1;
        _reusable.push_back(&made);
    }
    Entity& entity = *_reusable.back();
    _reusable.pop_back();
    // A recycled entity gets a new number, so sorting by it gives creation order whatever its
    // place in _entities.
    entity._creationIndex = _nextCreationIndex++;
    entity._isEnabled = true;
    entity._isWatched = _isWatched.data();
    ++_count;
    return entity;
}

// Components that the target already has stay as they are. A shared list is not cloned: both
// entities then point to the same one.
void ContextBase::CopyMissingComponents(const Entity& source, Entity& target) {
    for (int index = 0; index < std::ssize(_columns); ++index) {
        if (!source.HasComponent(index) || target.HasComponent(index)) continue;
        const ComponentType& type = pool(index).type();
        if (type.isFlag()) {
            target.SetFlagAt(index, true);
        } else {
            void* copy = target.TakeInstance(index);
            type.copy(copy, source.GetComponent(index));
            StoreComponent(target, index, copy);
        }
    }
}

std::vector<Entity*> ContextBase::LivingEntities() const {
    std::vector<Entity*> living;
    for (const auto& entity : _entities) {
        if (entity->isEnabled()) living.push_back(entity.get());
    }
    std::ranges::sort(living, {}, &Entity::creationIndex);
    return living;
}

void ContextBase::DestroyAllEntities() {
    HeldEntities doomed;
    // The holds keep an entity that a handler destroys early from being recycled as a new one
    // during the loop. Entities that handlers create are not in the list and survive.
    const HeldEntities::ReleaseAtExit release{doomed};
    for (Entity* entity : LivingEntities()) doomed.Add(*entity);
    for (Entity* entity : doomed.entities()) entity->Destroy();
}

void ContextBase::Reset() {
    DestroyAllEntities();
    _nextCreationIndex = 0;
}

GroupBase& ContextBase::FindOrAddGroup(const MatcherBase& matcher) {
    for (const auto& group : _groups) {
        if (group->matcher() == matcher) return *group;
    }
    // Groups hear only of components, so they would miss an entity that matches while it is empty.
    if (matcher.Matches({})) throw EntityError("A matcher must ask for at least one component");

    GroupBase& group = *_groups.emplace_back(MakeGroup(matcher));
    group._context = this;
    // A group for A without B is listed under both columns, since a change to either can alter its
    // membership.
    matcher.mentioned().ForEach([&](int index) { _columns[index].groups.push_back(&group); });
    // Entities that already match join without an Added event.
    for (Entity* entity : LivingEntities()) {
        if (matcher.Matches(entity->_mask)) group._members.Insert(*entity);
    }
    return group;
}

GroupBase& ContextBase::GroupOfComponent(int index) {
    GroupBase*& group = _columns[index].ownGroup;
    if (!group) {
        MatcherBase matcher;
        matcher.allOf.Set(index);
        group = &FindOrAddGroup(matcher);
    }
    return *group;
}

void ContextBase::AddEntityIndex(int componentIndex, std::unique_ptr<EntityIndex> index) {
    std::unique_ptr<EntityIndex>& slot = _columns[componentIndex].index;
    if (slot) throw EntityError(std::string(name()) + " already has the index " + ComponentName(componentIndex));
    // The index is filled before it is installed, so a throw from Update leaves the context
    // without it.
    for (Entity* entity : LivingEntities()) {
        if (entity->HasComponent(componentIndex)) index->Update(*entity, nullptr, entity->_components[componentIndex]);
    }
    slot = std::move(index);
    _isWatched[componentIndex] = true;
}

EntityIndex& ContextBase::GetEntityIndex(int componentIndex) const {
    EntityIndex* index = _columns[componentIndex].index.get();
    if (!index) throw EntityError(std::string(name()) + " has no index " + ComponentName(componentIndex));
    return *index;
}

EntityIndex& ContextBase::GetEntityIndex(std::string_view indexName) const {
    const auto found = std::ranges::find(_info.componentNames, indexName);
    if (found == _info.componentNames.end()) {
        throw EntityError(std::string(name()) + " has no index " + std::string(indexName));
    }
    // An index goes by its component's name, so the position among the names is the component
    // index.
    return GetEntityIndex(static_cast<int>(found - _info.componentNames.begin()));
}

Entity& ContextBase::RequireUnique(Entity* entity, int index) const {
    if (!entity) throw EntityError(std::string(name()) + " has no entity with " + ComponentName(index));
    return *entity;
}

void ContextBase::FailSecondUnique(int index, std::string_view className) const {
    const std::string component = ComponentName(index);
    // A component named GameBoard gives the property gameBoardEntity.
    std::string property = component + "Entity";
    property[0] = static_cast<char>(std::tolower(property[0]));
    throw EntityError("Could not set " + component + "!\n" + std::string(name()) + " already has an entity with " +
                          std::string(className) + "!",
                      "You should check if the context already has a " + property +
                          " before setting it or use context.Replace" + component + "().");
}

void ContextBase::StoreComponent(Entity& entity, int index, void* component) {
    Column& column = _columns[index];
    void*& stored = entity._components[index];
    if (column.index) {
        try {
            column.index->Update(entity, stored, component);
        } catch (...) {
            // Nothing on the entity has changed yet, so handing back the new instance undoes the
            // write.
            column.pool.PutBack(component);
            throw;
        }
    }
    // A flag is stored as null, and is never replaced.
    const bool isReplacement = stored != nullptr;
    // The pool hands out the instance returned last, so a reference to the old value holds until
    // the next Take from this pool.
    if (stored) column.pool.PutBack(stored);
    stored = component;

    // A replacement leaves the mask alone, so no membership can change and the groups matter only
    // if someone listens.
    if (isReplacement) {
        if (column.isHeard) AnnounceReplacement(entity, index);
    } else {
        entity._mask.Set(index);
        if (!column.groups.empty()) UpdateGroups(entity, index);
    }
}

void ContextBase::RemoveComponent(Entity& entity, int index) {
    Column& column = _columns[index];
    if (void* component = std::exchange(entity._components[index], nullptr)) {
        // The index needs the old value, so it comes before the instance returns to the pool.
        if (column.index) column.index->Update(entity, component, nullptr);
        column.pool.PutBack(component);
    }
    entity._mask.Clear(index);
    // A removal can also add: an entity with A and B that loses B enters a group for A without B.
    UpdateGroups(entity, index);
}

// The entity leaves all its groups in one step. Taking its components away one by one would let it pass through
// groups that exclude one of them.
void ContextBase::DestroyEntity(Entity& entity) {
    // Disabled first, so that RaiseNotices drops any Added notice still waiting for this entity.
    entity._isEnabled = false;
    entity._isWatched = kAllWatched.data();
    // This hold is given back by Release in `finish`. Until then the components stay readable to
    // the handlers, and the entity cannot be recycled with components still on it.
    ++entity._holdCount;
    --_count;
    const AtExit finish{[&] {
        DropComponents(entity);
        Release(entity);
    }};

    const std::size_t firstNotice = _notices.size();
    // The entity's own components lead to all its groups, because FindOrAddGroup refuses a matcher
    // that fits an empty entity. A group listed under several of them is notified once, as Erase
    // succeeds just the first time.
    entity._mask.ForEach([&](int index) {
        Column& column = _columns[index];
        if (column.index) column.index->Update(entity, entity._components[index], nullptr);
        for (GroupBase* group : column.groups) {
            if (group->_members.Erase(entity)) Notify(*group, entity, GroupEvent::Removed);
        }
    });
    if (_notices.size() > firstNotice) RaiseNotices(entity, firstNotice);
}

void ContextBase::DropComponents(Entity& entity) {
    // Indexes and groups are not told here; DestroyEntity has already taken the entity out of
    // them.
    entity._mask.ForEach([&](int index) {
        if (void* component = std::exchange(entity._components[index], nullptr)) pool(index).PutBack(component);
    });
    entity._mask = {};
}

void ContextBase::Release(Entity& entity) {
    // An entity destroyed while a buffer holds it goes from 1 to 2 and back to 1, and becomes
    // reusable when the buffer lets go.
    if (--entity._holdCount == 0 && !entity._isEnabled) _reusable.push_back(&entity);
}

void ContextBase::UpdateGroups(Entity& entity, int index) {
    const std::size_t firstNotice = _notices.size();
    // Handlers must wait until this loop ends: one that asks for a new group may add to this very
    // list.
    for (GroupBase* group : _columns[index].groups) {
        const bool isMember = group->matcher().Matches(entity._mask);
        if (isMember == group->_members.Contains(entity)) continue;

        if (isMember) {
            group->_members.Insert(entity);
            Notify(*group, entity, GroupEvent::Added);
        } else {
            group->_members.Erase(entity);
            Notify(*group, entity, GroupEvent::Removed);
        }
    }
    if (_notices.size() > firstNotice) RaiseNotices(entity, firstNotice);
}

void ContextBase::AnnounceReplacement(Entity& entity, int index) {
    const std::size_t firstNotice = _notices.size();
    for (GroupBase* group : _columns[index].groups) {
        // The column's flag says that some group here is heard, not which one.
        if (!group->_isHeard || !group->_members.Contains(entity)) continue;
        // Listeners hear a replacement as leaving and returning, though the entity stays a member
        // and already holds the new value.
        Notify(*group, entity, GroupEvent::Removed);
        Notify(*group, entity, GroupEvent::Added);
    }
    if (_notices.size() > firstNotice) RaiseNotices(entity, firstNotice);
}

void ContextBase::MarkHeard(const GroupBase& group) {
    group.matcher().mentioned().ForEach([&](int index) {
        // StoreComponent skips the announcement for an unmarked column, so each component that the
        // matcher mentions needs the mark.
        _columns[index].isHeard = true;
        _isWatched[index] = true;
    });
}

void ContextBase::Notify(GroupBase& group, Entity& entity, GroupEvent event) {
    // Collectors are told at once, while handlers are queued for RaiseNotices.
    for (Collector* collector : event == GroupEvent::Added ? group._collectingAdded : group._collectingRemoved) {
        collector->Gather(entity);
    }
    if (group.hasHandlers()) _notices.push_back({&group, event});
}

void ContextBase::RaiseNotices(Entity& entity, std::size_t first) {
    // A handler may destroy the entity, which must not be recycled while later notices still name
    // it.
    ++entity._holdCount;
    const AtExit finish{[&] {
        // This also discards the notices left over when a handler throws.
        _notices.resize(first);
        Release(entity);
    }};
    // The end is fixed beforehand. With two notices waiting from 0, a nested write puts its own at
    // 2 and above, raises them and trims the stack back to 2.
    for (std::size_t i = first, end = _notices.size(); i < end; ++i) {
        // Copied, because a nested write may move the vector's storage.
        const Notice notice = _notices[i];
        // An earlier handler may have taken the entity out again, and handlers of an addition rely on the components.
        const bool isMember = entity._isEnabled && notice.group->matcher().Matches(entity._mask);
        // A removal is passed on even if the entity has since come back.
        if (notice.event == GroupEvent::Removed || isMember) notice.group->Raise(entity, notice.event);
    }
}

}  // namespace engine
