/*
 * Looks parts up by name and merges two such tables.
 */
#include "base/wiring/GameObjProvider.h"

Ref<SceneObject> GameObjProvider::Get(std::string_view key) {
    const auto found = _goDict.Dict().find(key);
    return found == _goDict.Dict().end() ? nullptr : found->second;
}

// Without replaceExisting, a key that both have keeps this provider's object. The other provider
// is only read.
void GameObjProvider::Union(GameObjProvider& other, bool replaceExisting) {
    for (const auto& [key, gameObj] : other._goDict.Dict()) {
        if (replaceExisting || !Has(key)) Set(key, gameObj);
    }
}
