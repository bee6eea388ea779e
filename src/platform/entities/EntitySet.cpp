/*
 * Keeps entities in insertion order, with a table from slot to position, -1 when absent, that
 * makes lookup and removal direct.
 */
#include "platform/entities/EntitySet.h"

#include "platform/entities/Entity.h"

namespace engine {

bool EntitySetBase::Contains(const Entity& entity) const {
    return entity._slot < std::ssize(_positions) && _positions[entity._slot] >= 0;
}

// The entity must not be in the set yet: its older entry would outlive a later Erase.
void EntitySetBase::Insert(Entity& entity) {
    if (entity._slot >= std::ssize(_positions)) _positions.resize(entity._slot + 1, -1);
    _positions[entity._slot] = static_cast<int>(_entities.size());
    _entities.push_back(&entity);
    ++_count;
}

bool EntitySetBase::Erase(const Entity& entity) {
    if (!Contains(entity)) return false;
    int& position = _positions[entity._slot];
    _entities[position] = nullptr;
    position = -1;
    --_count;
    // While a cursor is open the gap stays, so that no entry moves under it.
    if (_cursors > 0) return true;

    // The last ones to come are often the first to go, and leave no gap.
    while (!_entities.empty() && !_entities.back()) _entities.pop_back();
    CloseGaps();
    return true;
}

// With a gap at 1, the entity at 2 moves to 1 and the order holds.
void EntitySetBase::Compact() const {
    std::size_t kept = 0;
    for (Entity* entity : _entities) {
        if (!entity) continue;
        _positions[entity->_slot] = static_cast<int>(kept);
        _entities[kept++] = entity;
    }
    _entities.resize(kept);
}

}  // namespace engine
