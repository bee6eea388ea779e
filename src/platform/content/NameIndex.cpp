/*
 * Finds what a reference means among the objects under a root. The constructor records names and
 * ids as they are at that moment, so later renames or additions need a new index. Find walks a
 * path step by step through NearestBelow, and Choose then settles whether the found thing itself
 * or one of its behaviours is meant. Doubtful references are refused rather than guessed at.
 */
#include "platform/content/NameIndex.h"

#include <fmt/core.h>

#include "platform/content/TypeRegistry.h"

namespace engine {

namespace {

// How many levels the object lies below the scope; -1 when it lies elsewhere.
int DepthBelow(const SceneObject* object, const SceneObject& scope) {
    int depth = 0;
    for (; object && object != &scope; object = object->parent().get()) ++depth;
    return object ? depth : -1;
}

}  // namespace

NameIndex::NameIndex(SceneObject& root) {
    root.Walk([this](SceneObject& object) {
        _byName.emplace(object.name, Named{&object, &object});
        for (const auto& behaviour : object.behaviours()) {
            // Kept with its object, so a behaviour counts as lying at that object's depth.
            if (!behaviour->label.id.empty()) _byName.emplace(behaviour->label.id, Named{behaviour.get(), &object});
        }
    });
}

const NameIndex::Named* NameIndex::NearestBelow(std::string_view name, const SceneObject& scope, bool includeScope,
                                                const FieldReader& place) const {
    const Named* nearest = nullptr;
    int nearestDepth = 0;
    bool tied = false;
    for (auto [entry, end] = _byName.equal_range(name); entry != end; ++entry) {
        const int depth = DepthBelow(entry->second.object, scope);
        // Only the scope object itself is left out; an id on one of its behaviours still matches,
        // at depth 0.
        if (depth < 0 || (entry->second.thing == &scope && !includeScope)) continue;
        if (nearest && depth > nearestDepth) continue;
        // A nearer match clears an earlier tie: depths 3, 3, 2 end untied, while 2, 3, 2 end tied.
        // Hence the refusal waits for the end of the loop.
        tied = nearest && depth == nearestDepth;
        nearest = &entry->second;
        nearestDepth = depth;
    }
    if (tied) place.Refuse(fmt::format("\"{}\" names more than one thing under {}", name, scope.path()));
    return nearest;
}

Object& NameIndex::Find(std::string_view path, SceneObject& from, const FieldReader& place) const {
    Named current{&from, &from};
    for (size_t begin = 0; begin <= path.size();) {
        const std::string_view step = path.substr(begin, path.find('/', begin) - begin);
        const bool isFirst = begin == 0;
        // Moves past the step and its slash: "Lamp/Bulb" starts steps at 0 and 5 and stops at 10.
        // An empty path makes one empty step and returns `from`.
        begin += step.size() + 1;

        if (step == "." || step.empty()) continue;
        // At an object without a parent ".." goes on as an ordinary name.
        if (step == ".." && current.object->parent()) {
            current.thing = current.object = current.object->parent().get();
            continue;
        }
        // The first name is looked for in ever wider circles; later ones only below what came before.
        const Named* next = NearestBelow(step, *current.object, isFirst, place);
        // Starts at the parent, as `from` and what lies below it have just been searched. After
        // "./" or "../" a name is no longer the first and is not looked for further out.
        for (auto scope = from.parent(); isFirst && !next && scope; scope = scope->parent()) {
            next = NearestBelow(step, *scope, /*includeScope=*/true, place);
        }
        if (!next) place.Refuse(fmt::format("\"{}\" names nothing", path));
        current = *next;
    }
    return *current.thing;
}

Object& NameIndex::Choose(Object& found, std::string_view type, const ReferenceTarget& target,
                          const FieldReader& place) {
    const auto fits = [&](Object& candidate) {
        const TypeInfo* info = TypeRegistry::current().Find(candidate);
        return (type.empty() || (info && info->name == type)) && target.accepts(candidate);
    };
    // The thing named wins over its behaviours, so a field that takes objects gets the object.
    if (fits(found)) return found;

    Object* chosen = nullptr;
    if (const auto* object = dynamic_cast<SceneObject*>(&found)) {
        for (const auto& behaviour : object->behaviours()) {
            // Inline behaviours are passed over, so that one written inside a field does not make
            // a reference to its object ambiguous.
            if (behaviour->label.isInline || !fits(*behaviour)) continue;
            if (chosen) {
                place.Refuse(fmt::format("{} has more than one {}; add \":Type\" or use an id", found.Describe(),
                                         target.wanted));
            }
            chosen = behaviour.get();
        }
    }
    if (!chosen)
        place.Refuse(fmt::format("{} is no {} and has none", found.Describe(), type.empty() ? target.wanted : type));
    return *chosen;
}

}  // namespace engine
