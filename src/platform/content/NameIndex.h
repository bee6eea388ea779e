// Finds what a reference in content names: "Name", "Name/Below", "." or "..", each with an optional ":Type". A name is
// that of an object or the id of a behaviour, and means the nearest one, so a piece of content can be used twice.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/content/FieldReader.h"
#include "platform/scene/SceneObject.h"

namespace engine {

class NameIndex {
public:
    explicit NameIndex(SceneObject& root);

    // `place` takes the blame for a reference that finds nothing, or more than one.
    [[nodiscard]] Object& Find(std::string_view path, SceneObject& from, const FieldReader& place) const;

    // The found thing itself, or the one behaviour on it that the target accepts and that is of `type`, if given.
    [[nodiscard]] static Object& Choose(Object& found, std::string_view type, const ReferenceTarget& target,
                                        const FieldReader& place);

private:
    struct Named {
        Object* thing;
        SceneObject* object;
    };

    [[nodiscard]] const Named* NearestBelow(std::string_view name, const SceneObject& scope, bool includeScope,
                                            const FieldReader& place) const;

    std::unordered_multimap<std::string_view, Named> _byName;
};

}  // namespace engine
