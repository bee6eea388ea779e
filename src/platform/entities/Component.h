// What the entity framework knows about component classes: their description, their pools and sets of their indices.
// A component is a plain record; one without fields is a flag and needs no storage at all.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/Error.h"

namespace engine {

// Misuse of the entity store: an absent component, a second unique one, a destroyed entity.
class EntityError : public Error {
public:
    explicit EntityError(const std::string& message) : Error(message) {}
    EntityError(const std::string& message, const std::string& hint) : Error(message + "\n" + hint) {}
};

// Lists and tables in components are shared: a writer changes one in place and then replaces the component with it.
template <class T>
using SharedList = std::shared_ptr<std::vector<T>>;
template <class K, class V>
using SharedMap = std::shared_ptr<std::map<K, V>>;

template <class T>
SharedList<T> MakeSharedList(std::vector<T> items = {}) {
    return std::make_shared<std::vector<T>>(std::move(items));
}

// The index of component class C in the context of entity class E, or -1. The generator specialises it.
template <class E, class C>
inline constexpr int kComponentIndex = -1;

template <class E, class C>
concept HoldsComponent = kComponentIndex<E, C>
>= 0;

// Reading gives a copy when that is free. Otherwise it gives the stored instance, which a Replace leaves untouched
// but hands back to the pool: copy what must outlast a second write.
template <class C>
using ComponentRead = std::conditional_t<std::is_trivially_copyable_v<C>, C, const C&>;

// A set of component indices.
class ComponentMask {
public:
    static constexpr int kCapacity = 256;

    constexpr bool Has(int index) const { return (_words[Word(index)] & Bit(index)) != 0; }
    constexpr void Set(int index) { _words[Word(index)] |= Bit(index); }
    constexpr void Clear(int index) { _words[Word(index)] &= ~Bit(index); }

    constexpr bool empty() const { return !HasAnyOf(*this); }
    constexpr bool HasAnyOf(const ComponentMask& other) const {
        std::uint64_t common = 0;
        for (int i = 0; i < kWords; ++i) common |= _words[i] & other._words[i];
        return common != 0;
    }
    constexpr bool HasAllOf(const ComponentMask& other) const {
        std::uint64_t missing = 0;
        for (int i = 0; i < kWords; ++i) missing |= ~_words[i] & other._words[i];
        return missing == 0;
    }
    constexpr ComponentMask operator|(ComponentMask other) const {
        for (int i = 0; i < kWords; ++i) other._words[i] |= _words[i];
        return other;
    }
    constexpr bool operator==(const ComponentMask&) const = default;

    // Calls `visit` with each index, lowest first.
    template <class Visit>
    void ForEach(Visit visit) const {
        for (int i = 0; i < kWords; ++i) {
            for (std::uint64_t rest = _words[i]; rest != 0; rest &= rest - 1) visit(i * 64 + std::countr_zero(rest));
        }
    }

private:
    static constexpr int kWords = kCapacity / 64;
    static constexpr unsigned Word(int index) { return static_cast<unsigned>(index) / 64; }
    static constexpr std::uint64_t Bit(int index) { return std::uint64_t{1} << (static_cast<unsigned>(index) % 64); }

    std::uint64_t _words[kWords] = {};
};

// A component class with its type erased. The operations are null for a flag.
struct ComponentType {
    const std::type_info* type = nullptr;
    void* (*create)() = nullptr;
    void (*destroy)(void* component) = nullptr;
    void (*copy)(void* target, const void* source) = nullptr;
    std::string (*toString)(const void* component) = nullptr;  // Null for a class without a text form of its own.

    bool isFlag() const { return create == nullptr; }

    template <class C>
    static constexpr ComponentType Of() {
        ComponentType result{&typeid(C)};
        if constexpr (!std::is_empty_v<C>) {
            result.create = []() -> void* { return new C(); };
            result.destroy = [](void* component) { delete static_cast<C*>(component); };
            result.copy = [](void* to, const void* from) { *static_cast<C*>(to) = *static_cast<const C*>(from); };
        }
        if constexpr (requires(const C& component) { component.ToString(); }) {
            result.toString = [](const void* component) { return static_cast<const C*>(component)->ToString(); };
        }
        return result;
    }
};

// Owns every instance of one component class in one context, and hands out the unused ones first.
class ComponentPool {
public:
    explicit ComponentPool(const ComponentType& type) : _type(&type) {}

    const ComponentType& type() const { return *_type; }

    // The instance still holds the values of its last use.
    void* Take() {
        if (_unused.empty()) return Grow();
        void* component = _unused.back();
        _unused.pop_back();
        return component;
    }
    void PutBack(void* component) { _unused.push_back(component); }

private:
    void* Grow() { return _instances.emplace_back(_type->create(), _type->destroy).get(); }

    const ComponentType* _type;
    std::vector<std::unique_ptr<void, void (*)(void*)>> _instances;
    std::vector<void*> _unused;
};

}  // namespace engine
