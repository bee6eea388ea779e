/*
 * Checks changes to an entity and hands them to its context, which keeps pools, groups and indices
 * in step. A component with fields passes through TakeInstance and then Store, a flag through
 * Store alone. A refused change ends in Fail, which throws before the context is asked for
 * anything.
 */
#include "platform/entities/Entity.h"

#include <algorithm>

#include "platform/entities/Context.h"

namespace engine {

void Entity::Destroy() {
    if (_isEnabled) _context->DestroyEntity(*this);
}

std::string Entity::ToString() const {
    const ContextInfo& info = _context->info();
    std::string parts;
    _mask.ForEach([&](int index) {
        if (!parts.empty()) parts += ", ";
        // A type without a text function shows as its bare name.
        const auto toString = info.componentTypes[index].toString;
        parts += toString ? toString(_components[index]) : std::string(info.componentNames[index]);
    });
    return std::string(info.name) + " entity " + std::to_string(_creationIndex) + " (" + parts + ")";
}

void Entity::RemoveComponent(int index) {
    if (!_isEnabled) Fail("remove", index, "it is destroyed");
    if (!HasComponent(index)) Fail("remove", index, "it has none");
    _context->RemoveComponent(*this, index);
}

void Entity::SetFlagAt(int index, bool value) {
    // The mask decides, since a flag's stored pointer is null. Coming first, this test lets the
    // clearing of an absent flag pass quietly even on a destroyed entity.
    if (value == HasComponent(index)) return;
    if (!value) return RemoveComponent(index);
    if (!_isEnabled) Fail("set", index, "it is destroyed");
    Store(index, nullptr);
}

void Entity::AddListenerAt(int index, ListenerEntry listener) {
    ListenerList list =
        HasComponent(index) ? GetAt<ListenerList>(index) : ListenerList{MakeSharedList<ListenerEntry>()};
    list.value->push_back(std::move(listener));
    ReplaceAt(index, std::move(list));
}

void Entity::RemoveListenerAt(int index, const void* listener, bool removeComponentWhenEmpty) {
    ListenerList list = GetAt<ListenerList>(index);
    std::vector<ListenerEntry>& entries = *list.value;
    // A destroyed listener that never left may have had the same address, so a living one goes first.
    auto found = std::ranges::find_if(entries, [&](const auto& e) { return e.listener == listener && e.object; });
    if (found == entries.end()) found = std::ranges::find(entries, listener, &ListenerEntry::listener);
    if (found != entries.end()) entries.erase(found);

    // An unknown listener leaves the list as it was, yet the component is still removed or stored
    // again.
    if (removeComponentWhenEmpty && entries.empty()) return RemoveComponent(index);
    ReplaceAt(index, std::move(list));
}

void* Entity::TakeInstance(int index) {
    // Covers adding and replacing alike, as both take an instance first.
    if (!_isEnabled) Fail("write", index, "it is destroyed");
    return _context->pool(index).Take();
}

void Entity::Store(int index, void* component) { _context->StoreComponent(*this, index, component); }

// Gives, for example, "Cannot remove Hp on Game entity 7 (Id): it has none".
void Entity::Fail(const char* action, int index, const char* reason) const {
    throw EntityError(std::string("Cannot ") + action + " " + _context->ComponentName(index) + " on " + ToString() +
                      ": " + reason);
}

void HeldEntities::ReleaseAll() {
    // An entity added twice is listed twice, and so released once for each hold.
    for (Entity* entity : _entities) entity->_context->Release(*entity);
    _entities.clear();
}

}  // namespace engine
