// How each kind of field is loaded and copied, and the description of a class that its FIELDS list gives.
// A class with a spelling of its own in content has a member `void Load(const FieldReader&)` and is copied whole.
#pragma once

#include <array>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <unordered_map>

#include "platform/content/FieldReader.h"
#include "platform/core/Curve.h"
#include "platform/core/Enum.h"
#include "platform/core/Fields.h"
#include "platform/core/Math.h"

namespace engine {

// Only pointers to it are kept in this header, so the declaration is enough.
struct TypeInfo;

// The originals and copies of one Instantiate.
class Twins {
public:
    // With a type, the pair's fields are copied by CopyFields.
    void Add(const Object& original, Object& copy, const TypeInfo* type = nullptr);
    // Call it once every pair has been added: a reference copied earlier would miss the twins
    // added later and stay on the original.
    void CopyFields() const;
    // Points a reference to an original at its copy.
    void Remap(RefBase& reference) const;
    // For records owned through a shared_ptr field; the copy belongs to the caller.
    [[nodiscard]] std::shared_ptr<Object> Clone(const Object& record) const;

private:
    // Plain pointers that own nothing, so the originals and the copies must outlive the Twins that
    // lists them.
    struct Pair {
        const Object* original;
        Object* copy;
        const TypeInfo* type;
    };

    // Holds every pair, with or without a type, since a reference may point at any of them.
    std::unordered_map<const Object*, Object*> _copies;
    std::vector<Pair> _withFields;
};

// The operations on one field type with the type erased. The void pointers must point at a field
// of exactly `type`, as both functions cast without a check.
struct FieldKind {
    const std::type_info& type;
    void (*load)(void* field, const FieldReader& value);
    void (*copy)(void* to, const void* from, const Twins& twins);
};

// `name` is a view, so the text it came from must live as long as the list. `kind` points at a
// kFieldKind, which lives as long as the program.
struct Field {
    std::string_view name;
    std::ptrdiff_t offset;  // From the start of the record.
    const FieldKind* kind;
};
using FieldList = std::vector<Field>;

// A member of `value` that is neither a field nor one of `otherKeys` is refused.
void LoadFields(void* record, const FieldList& fields, const FieldReader& value,
                std::span<const std::string_view> otherKeys = {});
// Both records must be of the class that `fields` describes, since the same offsets are applied to
// each.
void CopyFields(void* to, const void* from, const FieldList& fields, const Twins& twins);

// Specialised for each kind of field, with Load and, where assignment is not enough, Copy.
template <class T>
struct FieldCodec;

// A class's own Load member wins over a FieldCodec, so such a class needs no codec in order to
// load.
template <class T>
void LoadField(T& field, const FieldReader& value) {
    if constexpr (requires { field.Load(value); }) {
        field.Load(value);
    } else {
        FieldCodec<T>::Load(field, value);
    }
}

// Tries the field's own CopyFrom, then a Copy in its codec, then assignment. A type that holds
// references deeper down needs one of the first two, or its copy would go on pointing at the
// originals.
template <class T>
void CopyField(T& to, const T& from, const Twins& twins) {
    if constexpr (requires { to.CopyFrom(from, twins); }) {
        to.CopyFrom(from, twins);
    } else if constexpr (requires { FieldCodec<T>::Copy(to, from, twins); }) {
        FieldCodec<T>::Copy(to, from, twins);
    } else {
        to = from;
    }
}

// One object for each type, so that a Field can keep its address. The lambdas capture nothing,
// which lets them become the plain function pointers of FieldKind.
template <class T>
inline constexpr FieldKind kFieldKind{
    typeid(T), [](void* field, const FieldReader& value) { LoadField(*static_cast<T*>(field), value); },
    [](void* to, const void* from, const Twins& twins) {
        CopyField(*static_cast<T*>(to), *static_cast<const T*>(from), twins);
    }};

// Turns a FIELDS list into a FieldList.
class FieldCollector {
public:
    explicit FieldCollector(const void* record) : _record(static_cast<const char*>(record)) {}

    // Does nothing for a class without a FIELDS list, which therefore ends up with no fields.
    template <class T>
    void Collect(T& record) {
        if constexpr (requires { FieldAccess::Visit(record, *this); }) FieldAccess::Visit(record, *this);
    }

    // The comma fold runs from left to right, so each TakeName call takes the name of the member
    // beside it. `names` must hold one entry for each member, in the same order.
    template <class... Members>
    void operator()([[maybe_unused]] std::string_view names, Members&&... members) {
        (Add(TakeName(names), std::forward<Members>(members)), ...);
    }

    FieldList fields;

private:
    static std::string_view TakeName(std::string_view& names);
    void Add(std::string_view name, const void* member, const FieldKind& kind);

    template <class T>
    void Add(std::string_view name, T& member) {
        Add(name, &member, kFieldKind<T>);
    }
    // A spread record adds its own fields in place of one entry. Its name is taken off the list
    // but not used, and the offsets still count from the outer record because _record stays the
    // same.
    template <class T>
    void Add(std::string_view, SpreadFields<T>&& spread) {
        Collect(spread.record);
    }

    const char* _record;
};

// Built once for each T, from the first record that is passed, and shared by all later ones: only
// offsets are kept, and those are the same in every T. The const_cast serves the visit, in which
// the collector only takes addresses.
template <class T>
const FieldList& FieldListOf(const T& record) {
    static const FieldList fields = [&] {
        FieldCollector collector(&record);
        collector.Collect(const_cast<T&>(record));
        return collector.fields;
    }();
    return fields;
}

template <class T>
concept HasFields = requires(T& record, FieldCollector& collector) {
    FieldAccess::Visit(record, collector);
};

// Makes records nest: a field whose class has a FIELDS list is loaded and copied field by field,
// so references inside it are turned to the copies as well.
template <HasFields T>
struct FieldCodec<T> {
    static void Load(T& field, const FieldReader& value) { LoadFields(&field, FieldListOf(field), value); }
    static void Copy(T& to, const T& from, const Twins& twins) { CopyFields(&to, &from, FieldListOf(from), twins); }
};

// Colours are "#rrggbb", "#rrggbbaa" or a list of channels; one number serves for every axis of a vector; a rotation
// is its Euler angles.
void LoadValue(bool& field, const FieldReader& value);
void LoadValue(float& field, const FieldReader& value);
void LoadValue(double& field, const FieldReader& value);
void LoadValue(std::string& field, const FieldReader& value);
void LoadValue(Vec2& field, const FieldReader& value);
void LoadValue(Vec3& field, const FieldReader& value);
void LoadValue(Vec4& field, const FieldReader& value);
void LoadValue(Quat& field, const FieldReader& value);
void LoadValue(Color& field, const FieldReader& value);
void LoadValue(Color32& field, const FieldReader& value);
void LoadValue(Curve& field, const FieldReader& value);

// The field is taken by non-const reference, so an int does not pass as a float or double here and
// goes to WholeNumber instead.
template <class T>
concept PlainValue = requires(T& field, const FieldReader& value) {
    LoadValue(field, value);
};

template <PlainValue T>
struct FieldCodec<T> {
    static void Load(T& field, const FieldReader& value) { LoadValue(field, value); }
};

// bool counts as integral in C++ and has a LoadValue too; without the exclusion two codecs would
// fit it and the choice would be ambiguous.
template <class T>
concept WholeNumber = std::integral<T> && !std::same_as<T, bool>;

template <WholeNumber T>
struct FieldCodec<T> {
    static void Load(T& field, const FieldReader& value) {
        // Integer takes its limits as int64_t, so the upper limit of uint64_t is cut to INT64_MAX.
        // Smaller types keep their own range: a uint8_t takes 0 to 255.
        constexpr auto kMax = std::min<uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
        field = static_cast<T>(value.Integer(std::numeric_limits<T>::min(), static_cast<int64_t>(kMax)));
    }
};

template <class T>
concept Enumeration = std::is_enum_v<T>;

template <Enumeration T>
struct FieldCodec<T> {
    // Also used for the keys of a map, where the name is a key and `value` serves to say where the
    // fault is. Refuse does not return, so `found` is set when it is read.
    static T Named(std::string_view name, const FieldReader& value) {
        const std::optional<T> found = EnumFromName<T>(name);
        if (!found) value.Refuse("\"" + std::string(name) + "\" is not a value of " + TypeName(typeid(T)));
        return *found;
    }
    static void Load(T& field, const FieldReader& value) { field = Named(value.Text(), value); }
};

template <class T>
struct FieldCodec<Ref<T>> {
    // Cleared first, so the field is empty until the target is assigned. The assign callback keeps
    // the field's address and may run after this returns, so the field must not move in the
    // meantime.
    static void Load(Ref<T>& field, const FieldReader& value) {
        field = nullptr;
        if (value.isNull()) return;
        value.Refer({TypeName(typeid(T)), [](Object& found) { return dynamic_cast<T*>(&found) != nullptr; },
                     [&field](Object& found) { field = dynamic_cast<T*>(&found); }});
    }
    // The copy starts on the same object as the original, and Remap moves it only if that object
    // has a twin.
    static void Copy(Ref<T>& to, const Ref<T>& from, const Twins& twins) {
        to = from;
        twins.Remap(to);
    }
};

template <class T>
struct FieldCodec<std::optional<T>> {
    // null means no value. Otherwise the value is made in place before loading, so a reference
    // inside it is given its final address.
    static void Load(std::optional<T>& field, const FieldReader& value) {
        field.reset();
        if (!value.isNull()) LoadField(field.emplace(), value);
    }
    static void Copy(std::optional<T>& to, const std::optional<T>& from, const Twins& twins) {
        to.reset();
        if (from) CopyField(to.emplace(), *from, twins);
    }
};

// Sized before any element is loaded, because references are assigned later, by address.
template <class T>
struct FieldCodec<std::vector<T>> {
    static void Load(std::vector<T>& field, const FieldReader& value) {
        // A new vector rather than a resize, so that elements start from their defaults and
        // nothing of the old contents remains.
        field = std::vector<T>(value.size());
        for (size_t i = 0; i < field.size(); ++i) LoadField(field[i], value[i]);
    }
    static void Copy(std::vector<T>& to, const std::vector<T>& from, const Twins& twins) {
        to = std::vector<T>(from.size());
        for (size_t i = 0; i < from.size(); ++i) CopyField(to[i], from[i], twins);
    }
};

// vector<bool> packs its elements and hands out proxies, which cannot bind to the bool& that
// LoadField needs. It has no Copy, since assignment is enough.
template <>
struct FieldCodec<std::vector<bool>> {
    static void Load(std::vector<bool>& field, const FieldReader& value) {
        field.resize(value.size());
        for (size_t i = 0; i < field.size(); ++i) field[i] = value[i].Bool();
    }
};

template <class T, size_t N>
struct FieldCodec<std::array<T, N>> {
    // The length is fixed by the type, so a shorter or longer list is refused instead of filled up
    // or cut.
    static void Load(std::array<T, N>& field, const FieldReader& value) {
        if (value.size() != N) value.Refuse("expected " + std::to_string(N) + " elements");
        for (size_t i = 0; i < N; ++i) LoadField(field[i], value[i]);
    }
    static void Copy(std::array<T, N>& to, const std::array<T, N>& from, const Twins& twins) {
        for (size_t i = 0; i < N; ++i) CopyField(to[i], from[i], twins);
    }
};

// Keyed by text or by the names of an enumeration.
template <class Key, class T, class Less>
struct FieldCodec<std::map<Key, T, Less>> {
    using Map = std::map<Key, T, Less>;

    // Elements of a std::map stay where they are as others are inserted, so a reference loaded
    // into one keeps a valid address.
    static void Load(Map& field, const FieldReader& value) {
        field.clear();
        for (const std::string_view key : value.Keys()) {
            if constexpr (Enumeration<Key>) {
                LoadField(field[FieldCodec<Key>::Named(key, value)], value.Member(key));
            } else {
                LoadField(field[Key(key)], value.Member(key));
            }
        }
    }
    static void Copy(Map& to, const Map& from, const Twins& twins) {
        to.clear();
        for (const auto& [key, element] : from) CopyField(to[key], element, twins);
    }
};

// Where T is a base class or an interface, the record names its own class in "type"; that class is a registered Object.
template <class T>
struct FieldCodec<std::shared_ptr<T>> {
    static void Load(std::shared_ptr<T>& field, const FieldReader& value) {
        field.reset();
        if (value.isNull()) return;
        // A polymorphic T may stand for a derived class, so the record is created by its "type"
        // and then cast; a registered class that is no T is refused. Any other T is made directly
        // and needs no "type".
        if constexpr (std::is_polymorphic_v<T>) {
            field = std::dynamic_pointer_cast<T>(value.TaggedRecord());
            if (!field) value.Refuse("expected a " + TypeName(typeid(T)));
        } else {
            LoadField(*(field = std::make_shared<T>()), value);
        }
    }
    // The copy is deep: two fields that share one record each get a record of their own.
    static void Copy(std::shared_ptr<T>& to, const std::shared_ptr<T>& from, const Twins& twins) {
        to.reset();
        if (!from) return;
        if constexpr (std::is_polymorphic_v<T>) {
            to = std::dynamic_pointer_cast<T>(twins.Clone(dynamic_cast<const Object&>(*from)));
        } else {
            CopyField(*(to = std::make_shared<T>()), *from, twins);
        }
    }
};

}  // namespace engine
