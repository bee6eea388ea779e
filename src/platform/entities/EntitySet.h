// The live sets behind groups and indices. They keep insertion order and may be changed while being walked: a loop
// skips the entities that leave before their turn and does not visit those that join after it began.
#pragma once

#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace engine {

class Entity;

// Every operation takes constant time, whatever the size. An entity that leaves leaves a gap, and the gaps are closed
// once they outnumber the members and no walk is under way, which keeps the order and costs little per removal.
class EntitySetBase {
public:
    EntitySetBase() = default;
    EntitySetBase(const EntitySetBase&) = delete;
    EntitySetBase& operator=(const EntitySetBase&) = delete;

    [[nodiscard]] int count() const { return _count; }
    [[nodiscard]] bool empty() const { return _count == 0; }
    [[nodiscard]] bool Contains(const Entity& entity) const;

    // For the group or index that owns the set; everybody else sees it as const.
    void Insert(Entity& entity);
    bool Erase(const Entity& entity);

protected:
    // A position in a walk. While one exists, the gaps stay where they are.
    class Cursor {
    public:
        Cursor() = default;
        explicit Cursor(const EntitySetBase& set) : _set(&set), _end(set._entities.size()) { ++set._cursors; }
        Cursor(const Cursor& other) : _set(other._set), _next(other._next), _end(other._end) {
            if (_set) ++_set->_cursors;
        }
        Cursor& operator=(Cursor other) {
            std::swap(_set, other._set);
            _next = other._next;
            _end = other._end;
            return *this;
        }
        // Inlined even where an error unwinds the walk, or the compiler keeps the whole walk in memory for that case.
        [[gnu::always_inline]] ~Cursor() {
            if (_set && --_set->_cursors == 0) _set->CloseGaps();
        }

        // The next member that was there when the walk began, or null at the end. The first call gives the first.
        // Written so that the compiler keeps one counter and no second exit.
        Entity* Next() {
            Entity* entity = nullptr;
            while (_next < _end) {
                entity = _set->_entities[_next];
                _next += 1;
                if (entity) break;
            }
            return entity;
        }

    private:
        const EntitySetBase* _set = nullptr;
        std::size_t _next = 0;
        std::size_t _end = 0;
    };

private:
    // Closes the gaps if there are too many, keeping the order.
    void CloseGaps() const {
        if (_entities.size() > 2 * static_cast<std::size_t>(_count)) Compact();
    }
    void Compact() const;

    mutable std::vector<Entity*> _entities;  // In insertion order; null where one has left.
    mutable std::vector<int> _positions;     // By the entity's slot in its context: its place above, or -1.
    mutable int _cursors = 0;
    int _count = 0;
};

template <class E>
class EntitySet : public EntitySetBase {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = E;
        using difference_type = std::ptrdiff_t;
        using pointer = E*;
        using reference = E&;

        Iterator() = default;
        explicit Iterator(const EntitySet& set) : _cursor(set), _entity(_cursor.Next()) {}
        [[gnu::always_inline]] ~Iterator() = default;

        E& operator*() const { return static_cast<E&>(*_entity); }
        E* operator->() const { return &**this; }
        Iterator& operator++() {
            _entity = _cursor.Next();
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return _entity == other._entity; }

    private:
        Cursor _cursor;
        Entity* _entity = nullptr;
    };

    Iterator begin() const { return Iterator(*this); }
    Iterator end() const { return {}; }

    // Copies, for sorting or for keeping. The first reuses the caller's list.
    std::vector<E*>& GetEntities(std::vector<E*>& buffer) const {
        buffer.clear();
        for (E& entity : *this) buffer.push_back(&entity);
        return buffer;
    }
    [[nodiscard]] std::vector<E*> GetEntities() const {
        std::vector<E*> entities;
        GetEntities(entities);
        return entities;
    }
};

}  // namespace engine
