// Matchers say which entities are meant: those with all of some components, any of others and none of a third set.
//
//     GameMatcher::AllOf(GameMatcher::Enemy()).NoneOf(GameMatcher::Dead(), GameMatcher::Destroy())
#pragma once

#include "platform/entities/Component.h"

namespace engine {

struct MatcherBase {
    ComponentMask allOf;
    ComponentMask anyOf;
    ComponentMask noneOf;

    constexpr bool Matches(const ComponentMask& components) const {
        return components.HasAllOf(allOf) && !components.HasAnyOf(noneOf) &&
               (anyOf.empty() || components.HasAnyOf(anyOf));
    }
    constexpr ComponentMask mentioned() const { return allOf | anyOf | noneOf; }
    constexpr bool operator==(const MatcherBase&) const = default;
};

// Replacing a component counts as both: the entity leaves the group and enters it again.
enum class GroupEvent { Added, Removed, AddedOrRemoved };

template <class E>
struct CollectorTrigger;

// The builders take component indices or the matchers of single components, in any mix.
template <class E>
struct Matcher : MatcherBase {
    template <class... Parts>
    [[nodiscard]] constexpr Matcher AllOf(const Parts&... parts) const {
        return With(&MatcherBase::allOf, parts...);
    }
    template <class... Parts>
    [[nodiscard]] constexpr Matcher AnyOf(const Parts&... parts) const {
        return With(&MatcherBase::anyOf, parts...);
    }
    template <class... Parts>
    [[nodiscard]] constexpr Matcher NoneOf(const Parts&... parts) const {
        return With(&MatcherBase::noneOf, parts...);
    }

    [[nodiscard]] constexpr CollectorTrigger<E> Added() const { return {*this, GroupEvent::Added}; }
    [[nodiscard]] constexpr CollectorTrigger<E> Removed() const { return {*this, GroupEvent::Removed}; }
    [[nodiscard]] constexpr CollectorTrigger<E> AddedOrRemoved() const { return {*this, GroupEvent::AddedOrRemoved}; }

private:
    template <class... Parts>
    constexpr Matcher With([[maybe_unused]] ComponentMask MatcherBase::*set, const Parts&... parts) const {
        Matcher result = *this;
        (Include(result.*set, parts), ...);
        return result;
    }
    static constexpr void Include(ComponentMask& set, int index) { set.Set(index); }
    static constexpr void Include(ComponentMask& set, const Matcher& part) {
        if (!part.anyOf.empty() || !part.noneOf.empty()) throw EntityError("Only all-of matchers can be combined");
        set = set | part.allOf;
    }
};

// What makes a collector gather an entity. A bare matcher means Added.
template <class E>
struct CollectorTrigger {
    constexpr CollectorTrigger(const Matcher<E>& matcher, GroupEvent event = GroupEvent::Added)
        : matcher(matcher), event(event) {}

    Matcher<E> matcher;
    GroupEvent event;
};

// Base of the generated matcher classes, which add one function for each component.
template <class E>
struct Matchers {
    template <class... Parts>
    [[nodiscard]] static constexpr Matcher<E> AllOf(const Parts&... parts) {
        return Matcher<E>().AllOf(parts...);
    }
    template <class... Parts>
    [[nodiscard]] static constexpr Matcher<E> AnyOf(const Parts&... parts) {
        return Matcher<E>().AnyOf(parts...);
    }
    // All of the given component classes.
    template <class... C>
    requires(HoldsComponent<E, C>&&...) [[nodiscard]] static constexpr Matcher<E> Of() {
        return AllOf(kComponentIndex<E, C>...);
    }
};

}  // namespace engine
