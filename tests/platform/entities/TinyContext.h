// A hand-made context of five components, to test the framework without the game's declarations.
#pragma once

#include <string>
#include <vector>

#include "platform/entities/Context.h"
#include "schema/UsingEngine.h"

namespace tiny {

// An empty struct is a flag: its presence is all it says. Create recognises flags by this
// emptiness, so a member added here would turn Gone into an ordinary component.
struct Gone {};
struct Health {
    int value;
};
struct Name {
    std::string value;
};
struct Red {};
struct Team {
    int value;
};

class Thing final : public TypedEntity<Thing> {};

}  // namespace tiny

namespace engine {
// These numbers are also positions in kNames and kTypes below. Name has 2, and both tables hold it
// at position 2, so a component added or moved in one place must be changed in all three.
template <>
inline constexpr int kComponentIndex<tiny::Thing, tiny::Gone> = 0;
template <>
inline constexpr int kComponentIndex<tiny::Thing, tiny::Health> = 1;
template <>
inline constexpr int kComponentIndex<tiny::Thing, tiny::Name> = 2;
template <>
inline constexpr int kComponentIndex<tiny::Thing, tiny::Red> = 3;
template <>
inline constexpr int kComponentIndex<tiny::Thing, tiny::Team> = 4;
}  // namespace engine

namespace tiny {

inline constexpr std::string_view kNames[] = {"Gone", "Health", "Name", "Red", "Team"};
inline constexpr ComponentType kTypes[] = {ComponentType::Of<Gone>(), ComponentType::Of<Health>(),
                                           ComponentType::Of<Name>(), ComponentType::Of<Red>(),
                                           ComponentType::Of<Team>()};

template <class... C>
constexpr Matcher<Thing> With() {
    return Matchers<Thing>::Of<C...>();
}

struct Things : Context<Thing> {
    Things() : Context({"Tiny", kNames, kTypes}) {}

    // Flags are given as empty values: Create(Health{3}, Red{}).
    template <class... C>
    Thing& Create(C... components) {
        // The entity exists before it has components, and they are given from left to right, so
        // groups and handlers see each addition as a separate change.
        Thing& thing = CreateEntity();
        (Give(thing, components), ...);
        return thing;
    }

private:
    template <class C>
    static void Give(Thing& thing, C component) {
        // Decided at compile time, because a flag has no value to add and goes through SetFlag
        // instead.
        if constexpr (std::is_empty_v<C>) {
            thing.SetFlag<C>(true);
        } else {
            thing.Add(component);
        }
    }
};

using Indices = std::vector<int>;

template <class Range>
Indices CreationIndices(const Range& things) {
    Indices indices;
    for (const Thing& thing : things) indices.push_back(thing.creationIndex());
    return indices;
}

}  // namespace tiny
