// Small records that components, configuration assets and wired behaviours share.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "schema/Enums.h"
#include "schema/UsingEngine.h"

namespace engine {
class Material;
struct Sprite;
}  // namespace engine
namespace engine {
template <class T>
struct FieldCodec;
}  // namespace engine

// Undefined, and any value that is no member, is an error; only ToStr accepts Undefined.
namespace CompareOpExtensions {
// The tolerance applies to EQ alone.
bool Evaluate(CompareOp op, float a, float b, float tolerance = 0.0001f);
bool Evaluate(CompareOp op, int a, int b);
std::string ToStr(CompareOp op);
}  // namespace CompareOpExtensions

template <class K, class V>
struct KV {
    K Key{};
    V Value{};
    FIELDS(Key, Value)
};

// Rows of a key and a value. Content writes a list of rows or, where keys are texts or enumerations, one record:
// {Anim: 'Body'}. The members are templates so that only the files which register types need the loader's headers.
template <class Row>
struct KvRows : std::vector<Row> {
    using std::vector<Row>::vector;

    template <class Reader>
    void Load(const Reader& source) {
        if (source.isList()) return LoadField(static_cast<std::vector<Row>&>(*this), source);
        const auto names = source.Keys();
        this->assign(names.size(), Row());
        for (size_t i = 0; i < names.size(); ++i) {
            auto& [key, value] = (*this)[i];
            using Key = std::remove_reference_t<decltype(key)>;
            if constexpr (std::is_enum_v<Key>) {
                key = FieldCodec<Key>::Named(names[i], source);
            } else if constexpr (std::is_same_v<Key, std::string>) {
                key = names[i];
            } else {
                source.Refuse("expected a list of rows");
            }
            LoadField(value, source.Member(names[i]));
        }
    }

    template <class Twins>
    void CopyFrom(const std::vector<Row>& original, const Twins& twins) {
        CopyField(static_cast<std::vector<Row>&>(*this), original, twins);
    }
};

// A table that content writes as KvRows, directly or under "_values". Of two entries with one key, the later counts.
template <class K, class V, class KVEntry = KV<K, V>>
struct KvDict {
    KvRows<KVEntry> _values;
    FIELDS(_values)

    template <class Reader>
    void Load(const Reader& source) {
        _values.Load(source.Has("_values") ? source.Member("_values") : source);
    }

    // Built on first use; later changes to the list need another CopyListToDict.
    std::map<K, V, std::less<>>& Dict() {
        if (!_dict) CopyListToDict();
        return *_dict;
    }

    void CopyListToDict() {
        _dict.emplace();
        for (const KVEntry& entry : _values) _dict->insert_or_assign(entry.Key, entry.Value);
    }

private:
    std::optional<std::map<K, V, std::less<>>> _dict;
};

// A source of values.
template <class T>
struct IProvider {
    virtual ~IProvider() = default;
    virtual T Get() = 0;
};

// Both random sources include both bounds, in whichever order they are given.
struct Int32Range : IProvider<int> {
    int Min = 0;
    int Max = 0;
    FIELDS(Min, Max)

    int Get() override;
};

struct SingleRandomRange : IProvider<float> {
    float Min = 0;
    float Max = 0;
    FIELDS(Min, Max)

    float Get() override;
};

struct MinMax {
    float Min = 0;
    float Max = 0;
    FIELDS(Min, Max)
};

// One zone of the power bar, placed within its parent zone.
struct PowerBarZoneInfo {
    float ValueNormalized = 0;  // Width; 1 is as wide as the parent.
    float PosNormalized = 0;    // 0 at the parent's start, 0.5 centred, 1 at its end.
    ::HitResult HitResult = ::HitResult::Undefined;
    int IndexZoneParent = 0;  // Index in the same list; negative for the whole bar.
    FIELDS(ValueNormalized, PosNormalized, HitResult, IndexZoneParent)
};

struct TrophyPartInfo {
    Ref<Sprite> Icon;
    std::string ResId;  // The view resource of the part's pickup.
    FIELDS(Icon, ResId)
};

struct TrophyInfo {
    // Localisation keys.
    std::string Localize_Title;
    std::string Localize_Desc;
    // Notes for whoever edits the catalogue; the game shows the localised texts.
    std::string Title;
    std::string Description;
    Ref<Sprite> Icon;
    std::vector<TrophyPartInfo> Parts;
    FIELDS(Localize_Title, Localize_Desc, Title, Description, Icon, Parts)
};

// The saved state of one achievement.
struct Achieve_Save {
    bool IsComplete = false;
    bool IsClaimed = false;
    FIELDS(IsComplete, IsClaimed)
};

// One player's result in a round of a match.
struct Round_PlayerInfo {
    Ref<Material> ColorMaterial;
    std::string Name;
    bool IsHuman = false;
    bool IsLose = false;
    int ColorScore = 0;
};
