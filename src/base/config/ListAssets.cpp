/*
 * Looks up items of shared list assets by position or by name. Name searches go through one linear
 * scan that gives -1 for no match, and GetByIndex turns such an index into an unset handle, so
 * finding a scene object by name needs no check between the two.
 */
#include "base/config/ListAssets.h"

#include <algorithm>
#include <cctype>

#include "platform/audio/AudioClip.h"
#include "platform/scene/SceneObject.h"

namespace {

template <class T, class Matches>
int IndexWhere(const std::vector<T>& list, Matches matches) {
    const auto found = std::find_if(list.begin(), list.end(), matches);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

// Takes unsigned char because std::toupper is undefined for a negative char, which a byte beyond
// ASCII can be.
bool IsSameLetter(unsigned char a, unsigned char b) { return std::toupper(a) == std::toupper(b); }

}  // namespace

namespace AssetListObjExtensions {

Ref<SceneObject> GetByIndex(AssetListObj<Ref<SceneObject>>& list, int index) {
    return index >= 0 && index < std::ssize(list.Get()) ? list.Get()[index] : nullptr;
}

Ref<SceneObject> GetByName(AssetListObj<Ref<SceneObject>>& list, std::string_view name) {
    return GetByIndex(list, GetIndexByName(list, name));
}

Ref<AudioClip> GetByName(AssetListObj<Ref<AudioClip>>& list, std::string_view name) {
    const int index = IndexWhere(list.Get(), [&](const Ref<AudioClip>& clip) { return clip->name == name; });
    return index < 0 ? nullptr : list.Get()[index];
}

int GetIndexByName(AssetListObj<Ref<SceneObject>>& list, std::string_view name) {
    return IndexWhere(list.Get(), [&](const Ref<SceneObject>& object) { return object->name == name; });
}

int GetIndexByNameUpper(AssetListObj<Ref<SceneObject>>& list, std::string_view name) {
    return IndexWhere(list.Get(), [&](const Ref<SceneObject>& object) {
        // Both ends are passed, so the lengths must agree too: "box" finds "BOX" but not "Boxes".
        return std::equal(name.begin(), name.end(), object->name.begin(), object->name.end(), IsSameLetter);
    });
}

}  // namespace AssetListObjExtensions
