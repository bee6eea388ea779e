// The live sets behind groups and indices. They keep insertion order and may be changed while being walked: a loop
// skips the entities that leave before their turn and does not visit those that join after it began.
#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

class Entity;

// Removal searches the list. Sets hold tens of entities, for which that beats keeping a position for each.
class EntitySetBase {
public:
    EntitySetBase() = default;
    EntitySetBase(const EntitySetBase&) = delete;
    EntitySetBase& operator=(const EntitySetBase&) = delete;

    [[nodiscard]] int count() const { return _count; }
    [[nodiscard]] bool empty() const { return _count == 0; }
    [[nodiscard]] bool Contains(const Entity& entity) const;

    // For the group or index that owns the set; everybody else sees it as const.
    void Insert(Entity& entity) {
        _entities.push_back(&entity);
        ++_count;
    }
    bool Erase(const Entity& entity);

protected:
    // A position in a walk. While one exists, leaving entities leave a gap instead of moving the others.
    class Cursor {
    public:
        Cursor() = default;
        explicit Cursor(const EntitySetBase& set);
        Cursor(const Cursor& other);
        Cursor& operator=(Cursor other);
        ~Cursor();

        Entity* entity() const { return _position < _end ? _set->_entities[_position] : nullptr; }
        void Advance();

    private:
        void SkipGaps();

        const EntitySetBase* _set = nullptr;
        std::size_t _position = 0;
        std::size_t _end = 0;
    };

private:
    mutable std::vector<Entity*> _entities;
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
        explicit Iterator(const EntitySet& set) : _cursor(set), _entity(_cursor.entity()) {}

        E& operator*() const { return static_cast<E&>(*_entity); }
        E* operator->() const { return &**this; }
        Iterator& operator++() {
            _cursor.Advance();
            _entity = _cursor.entity();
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
