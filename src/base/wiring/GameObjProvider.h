// The parts of a view that code needs, by the names of GameObjProviderIds. It sits on the view's root.
#pragma once

#include <string>
#include <string_view>

#include "base/config/KeyValueRows.h"
#include "platform/scene/SceneObject.h"

struct GameObjProvider : Behaviour {
    GoProviderDict _goDict;
    FIELDS(_goDict)

    // Unset for an unknown key.
    [[nodiscard]] Ref<SceneObject> Get(std::string_view key);
    [[nodiscard]] bool Has(std::string_view key) { return _goDict.Dict().contains(key); }
    void Set(const std::string& key, Ref<SceneObject> gameObj) { _goDict.Dict()[key] = gameObj; }
    // Takes over the other's entries.
    void Union(GameObjProvider& other, bool replaceExisting);
};
