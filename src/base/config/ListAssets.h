// Assets that hold one list, or one value, for several behaviours to share.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/ids/Ids.h"
#include "platform/content/Asset.h"
#include "schema/UsingEngine.h"

namespace engine {
class AudioClip;
class SceneObject;
}  // namespace engine

template <class T>
struct Base_T_SObj : Asset {
    T Value;
    FIELDS(Value)
};

template <class T>
struct AssetListObj : Asset {
    // The list itself, not a copy.
    virtual std::vector<T>& Get() = 0;
    virtual void Set(std::vector<T> list) = 0;
};

// A list asset whose field is called `_values`.
template <class T>
struct ValueListObj : AssetListObj<T> {
    std::vector<T> _values;
    FIELDS(_values)

    std::vector<T>& Get() override { return _values; }
    void Set(std::vector<T> list) override { _values = std::move(list); }
};

using ColorListObjBase = AssetListObj<Color32>;
using ListObjString_Base = AssetListObj<std::string>;

// A palette with one colour for each level skin.
struct Color32ListObj : ColorListObjBase {
    std::vector<Color32> _colors32;
    FIELDS(_colors32)

    std::vector<Color32>& Get() override { return _colors32; }
    void Set(std::vector<Color32> list) override { _colors32 = std::move(list); }
};

struct ColorListObj : ColorListObjBase {
    std::vector<Color32> _colors;
    FIELDS(_colors)

    std::vector<Color32>& Get() override { return _colors; }
    void Set(std::vector<Color32> list) override { _colors = std::move(list); }
};

struct ListObjString : ValueListObj<std::string> {};
struct ListObjAudioClip : ValueListObj<Ref<AudioClip>> {};
struct ListObjGameObject : ValueListObj<Ref<SceneObject>> {};

struct ListObjPrefabIds : ValueListObj<std::string> {
    static constexpr IdList Ids = PrefabIds::Ids;
};

// Each answers with the first match, else with an unset handle or -1.
namespace AssetListObjExtensions {
[[nodiscard]] Ref<SceneObject> GetByIndex(AssetListObj<Ref<SceneObject>>& list, int index);
[[nodiscard]] Ref<SceneObject> GetByName(AssetListObj<Ref<SceneObject>>& list, std::string_view name);
[[nodiscard]] Ref<AudioClip> GetByName(AssetListObj<Ref<AudioClip>>& list, std::string_view name);
[[nodiscard]] int GetIndexByName(AssetListObj<Ref<SceneObject>>& list, std::string_view name);
// Ignores the case of letters.
[[nodiscard]] int GetIndexByNameUpper(AssetListObj<Ref<SceneObject>>& list, std::string_view name);
}  // namespace AssetListObjExtensions
