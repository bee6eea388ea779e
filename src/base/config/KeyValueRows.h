// The rows of the small tables that content fills on behaviours. Hold them in a KvRows or a KvDict, which content may
// write as a record.
#pragma once

#include <string>

#include "base/ids/Ids.h"
#include "schema/ValueTypes.h"

// Declarations are enough here, as the rows only hold a Ref to these types. Code that uses the
// objects themselves must include their headers.
class Audio_Player_Base_Mbeh;
namespace engine {
class ImpulseSource;
class ParticleSystem;
class SceneObject;
struct AnimationClip;
}  // namespace engine
namespace engine::ui {
class RectTransform;
}  // namespace engine::ui

// A row whose key comes from an id table.
template <class K, class V>
struct KVBase {
    // The braces give a new row an empty key and a zero or unset value instead of an indeterminate
    // one.
    K _key{};
    V _value{};
    FIELDS(_key, _value)

    [[nodiscard]] const K& Key() const { return _key; }
    // Takes the key by value and moves it in, so a temporary is not copied.
    void Key(K key) { _key = std::move(key); }
    [[nodiscard]] const V& Value() const { return _value; }
    void Value(V value) { _value = std::move(value); }
};

struct KvEntIdToEntId : KVBase<std::string, std::string> {
    // Lists the ids for the key; the value is an entity id too, but has no list of its own here.
    static constexpr IdList Ids = EntIds::Ids;
};

struct KvEntIdToPrefabId : KVBase<std::string, std::string> {
    static constexpr IdList Ids = EntIds::Ids;
    // The value has its own id table, apart from that of the key.
    static constexpr IdList Ids_Value = PrefabIds::Ids;
};

struct KvShakeIdToImpulseSource : KVBase<std::string, Ref<ImpulseSource>> {
    static constexpr IdList Ids = ShakeIds::Ids;

    // Checks the key alone, so a row can pass while its impulse source is unset.
    [[nodiscard]] static bool Validate(std::string_view key) { return ContainsId(Ids, key); }
};

struct KvSoundIdToAudioPlayer : KVBase<std::string, Ref<Audio_Player_Base_Mbeh>> {
    static constexpr IdList Ids = SoundIds::Ids;

    [[nodiscard]] static bool Validate_Key(std::string_view key) { return ContainsId(Ids, key); }
    // Key and value are checked apart: this one asks only whether a player is set, so a full check
    // of a row needs both.
    [[nodiscard]] static bool Validate_Value(const Ref<Audio_Player_Base_Mbeh>& mBeh) {
        return static_cast<bool>(mBeh);
    }
};

using KvParticleToSingle = KV<Ref<ParticleSystem>, float>;
using RectTrToFloat_KV = KV<Ref<ui::RectTransform>, float>;

using GoProviderKV = KV<std::string, Ref<SceneObject>>;
using GoProviderDict = KvDict<std::string, Ref<SceneObject>, GoProviderKV>;

using StrToAnimClipKv = KV<std::string, Ref<AnimationClip>>;
using StrToAnimClipDict = KvDict<std::string, Ref<AnimationClip>, StrToAnimClipKv>;

using ViewParentEntry = KV<std::string, Ref<SceneObject>>;
using ViewParentDict = KvDict<std::string, Ref<SceneObject>, ViewParentEntry>;
