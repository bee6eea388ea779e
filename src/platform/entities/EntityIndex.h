// Indices find entities by the value of one field of one component. An index bears its component's name.
#pragma once

#include <algorithm>
#include <bit>
#include <concepts>
#include <cstdint>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/entities/Entity.h"
#include "platform/entities/EntitySet.h"

namespace engine {

// The context tells an index of every instance of the key component that comes and goes.
class EntityIndex {
public:
    virtual ~EntityIndex() = default;

    // Either component may be null. An error leaves the index as it was.
    virtual void Update(Entity& entity, const void* before, const void* after) = 0;
};

// A hash table that keeps the nodes of erased keys, so that short-lived keys cost no allocation.
template <class Key, class Value>
class RecyclingTable {
public:
    Value* Find(const Key& key) {
        const auto found = _table.find(key);
        return found == _table.end() ? nullptr : &found->second;
    }

    // A recycled value is as its last user left it.
    Value& FindOrAdd(const Key& key) {
        if (Value* value = Find(key)) return *value;
        if (_spare.empty()) return _table[key];
        auto node = std::move(_spare.back());
        _spare.pop_back();
        node.key() = key;
        return _table.insert(std::move(node)).position->second;
    }

    void Erase(const Key& key) { _spare.push_back(_table.extract(key)); }

private:
    std::unordered_map<Key, Value> _table;
    std::vector<typename std::unordered_map<Key, Value>::node_type> _spare;
};

// A table of integer keys, open and linearly probed. Ids are made and dropped all the time, so an erase moves the
// later entries of its run back instead of leaving a marker, and the table allocates only when it grows.
template <std::integral Key, class Value>
requires std::is_trivially_copyable_v<Value>
class FlatIntegerTable {
public:
    Value* Find(Key key) {
        if (_size == 0) return nullptr;
        Slot& slot = _slots[Probe(key)];
        return slot.used ? &slot.value : nullptr;
    }

    Value& FindOrAdd(Key key) {
        if (Value* value = Find(key)) return *value;
        if ((_size + 1) * 4 > _slots.size() * 3) Grow();
        Slot& slot = _slots[Probe(key)];
        slot = {key, Value{}, true};
        ++_size;
        return slot.value;
    }

    void Erase(Key key) {
        if (_size == 0) return;
        std::size_t hole = Probe(key);
        if (!_slots[hole].used) return;
        // A later entry of the run fills the hole unless its home lies in the cyclic range after the hole, up to it.
        for (std::size_t i = Next(hole); _slots[i].used; i = Next(i)) {
            const std::size_t home = Home(_slots[i].key);
            const bool reachesHole = hole <= i ? (home <= hole || home > i) : (home <= hole && home > i);
            if (reachesHole) {
                _slots[hole] = _slots[i];
                hole = i;
            }
        }
        _slots[hole].used = false;
        --_size;
    }

private:
    struct Slot {
        Key key{};
        Value value{};
        bool used = false;
    };

    [[nodiscard]] std::size_t Home(Key key) const {
        // Fibonacci hashing spreads the runs of consecutive ids over the table.
        return static_cast<std::size_t>((static_cast<std::uint64_t>(key) * 0x9E3779B97F4A7C15ull) >> _shift);
    }
    [[nodiscard]] std::size_t Next(std::size_t i) const { return (i + 1) & (_slots.size() - 1); }
    // The slot that holds the key, or else the free one where it would go. The table always has a free slot.
    [[nodiscard]] std::size_t Probe(Key key) const {
        std::size_t i = Home(key);
        while (_slots[i].used && _slots[i].key != key) i = Next(i);
        return i;
    }

    void Grow() {
        std::vector<Slot> old = std::exchange(_slots, std::vector<Slot>(std::max<std::size_t>(16, _slots.size() * 2)));
        _shift = 64 - std::countr_zero(_slots.size());
        _size = 0;
        for (const Slot& slot : old) {
            if (slot.used) FindOrAdd(slot.key) = slot.value;
        }
    }

    std::vector<Slot> _slots;
    std::size_t _size = 0;
    int _shift = 64;
};

template <class Key, class Value>
struct IndexTableFor {
    using type = RecyclingTable<Key, Value>;
};
template <std::integral Key, class Value>
requires std::is_trivially_copyable_v<Value>
struct IndexTableFor<Key, Value> {
    using type = FlatIntegerTable<Key, Value>;
};
template <class Key, class Value>
using IndexTable = typename IndexTableFor<Key, Value>::type;

// At most one entity for each key.
template <class E, class Key>
class PrimaryEntityIndex final : public EntityIndex {
public:
    using KeyOf = const Key& (*)(const void* component);
    explicit PrimaryEntityIndex(KeyOf keyOf) : _keyOf(keyOf) {}

    [[nodiscard]] E* GetEntity(const Key& key) {
        Entity** entity = _entities.Find(key);
        return entity ? static_cast<E*>(*entity) : nullptr;
    }

    void Update(Entity& entity, const void* before, const void* after) override {
        if (after) {
            if (const E* holder = GetEntity(_keyOf(after)); holder && holder != &entity) {
                throw EntityError("The key of " + entity.ToString() + " is already taken by " + holder->ToString());
            }
        }
        if (before) _entities.Erase(_keyOf(before));
        if (after) _entities.FindOrAdd(_keyOf(after)) = &entity;
    }

private:
    KeyOf _keyOf;
    IndexTable<Key, Entity*> _entities;
};

// Any number of entities for each key.
template <class E, class Key>
class MultiEntityIndex final : public EntityIndex {
public:
    using KeyOf = const Key& (*)(const void* component);
    explicit MultiEntityIndex(KeyOf keyOf) : _keyOf(keyOf) {}

    // The index's own set: walk it, but do not keep it.
    [[nodiscard]] const EntitySet<E>& GetEntities(const Key& key) {
        const EntitySet<E>* set = _sets.Find(key);
        return set ? *set : _none;
    }

    void Update(Entity& entity, const void* before, const void* after) override {
        if (before) {
            EntitySet<E>& set = *_sets.Find(_keyOf(before));
            set.Erase(entity);
            if (set.empty()) _sets.Erase(_keyOf(before));
        }
        if (after) _sets.FindOrAdd(_keyOf(after)).Insert(entity);
    }

private:
    KeyOf _keyOf;
    RecyclingTable<Key, EntitySet<E>> _sets;
    EntitySet<E> _none;
};

}  // namespace engine
