// Weak handles. Everything that outlives a call is held through a Ref, so that a use after destruction is a
// catchable error and never a wild pointer. Main thread only.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace engine {

// The base of all that a Ref can point to: scene objects, behaviours, assets and services.
class Object {
public:
    Object();
    Object(const Object&) : Object() {}  // A copy has an identity of its own.
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    // How the log names this object.
    [[nodiscard]] virtual std::string Describe() const;
    [[nodiscard]] bool isDestroyed() const;

protected:
    // From now on handles test false. They stay usable until the memory is freed, which a Pin can put off.
    void MarkDestroyed();

private:
    friend class RefBase;
    uint32_t _slot;
};

// The readable name of a C++ type, for messages.
[[nodiscard]] std::string TypeName(const std::type_info& type);

namespace detail {
// One slot per object. The stamp grows by two each time the slot is freed; its lowest bit marks a destroyed object.
struct ObjectSlot {
    Object* object;
    uint32_t stamp;
};
extern constinit ObjectSlot* objectSlots;
}  // namespace detail

// The part of a handle that does not depend on the target's type.
class RefBase {
public:
    explicit operator bool() const { return detail::objectSlots[_slot].stamp == _stamp; }
    friend bool operator==(const RefBase& a, const RefBase& b) { return a._slot == b._slot && a._stamp == b._stamp; }

    // The target as an Object, or null when it is unset or gone.
    [[nodiscard]] Object* object() const { return isUsable() ? detail::objectSlots[_slot].object : nullptr; }
    // Points the handle at the same part of `twin`, an object of the present target's own class.
    void Retarget(Object& twin);

protected:
    RefBase() = default;
    RefBase(const Object* owner, const void* target) : _target(const_cast<void*>(target)) {
        if (!owner) return;
        _slot = owner->_slot;
        _stamp = detail::objectSlots[_slot].stamp & ~1u;
    }

    // Every use of a handle passes here, so it is inlined wherever it is used: a call would cost more than the check.
    [[nodiscard, gnu::always_inline]] bool isUsable() const {
        return (detail::objectSlots[_slot].stamp & ~1u) == _stamp;
    }
    [[nodiscard, gnu::always_inline]] void* Use() const {
        if (!isUsable()) [[unlikely]]
            ThrowUnusable();
        return _target;
    }
    // Only once the handle has tested true.
    [[nodiscard]] void* target() const { return _target; }

private:
    [[noreturn]] void ThrowUnusable() const;

    void* _target = nullptr;
    uint32_t _slot = 0;
    uint32_t _stamp = 0;
};

// Tests false when unset or destroyed; using one whose target is gone throws. T is an Object or an interface that the
// target implements, and may be incomplete where the handle is only stored.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target) : RefBase(OwnerOf(target), static_cast<T*>(target)) {}
    template <class U>
    requires(!std::derived_from<U, RefBase> && std::convertible_to<U*, T*>) Ref(U& target) : Ref(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : RefBase(other.object(), other.object() ? static_cast<T*>(&*other) : nullptr) {}

    T* operator->() const { return static_cast<T*>(Use()); }
    T& operator*() const { return *static_cast<T*>(Use()); }
    // Null when unset or destroyed. Not to be kept.
    [[nodiscard]] T* get() const { return *this ? static_cast<T*>(target()) : nullptr; }

    // The same target as another class or interface; unset when it is not one.
    template <class U>
    [[nodiscard]] Ref<U> As() const {
        return dynamic_cast<U*>(object());
    }

    friend bool operator==(const Ref& a, const Ref& b) { return static_cast<const RefBase&>(a) == b; }

private:
    template <class U>
    static const Object* OwnerOf(U* target) {
        if constexpr (std::derived_from<U, Object>) {
            return target;
        } else {
            return dynamic_cast<const Object*>(target);
        }
    }
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace engine
