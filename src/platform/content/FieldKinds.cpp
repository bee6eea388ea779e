/*
 * Loads and copies records through lists that give each field a name, an offset and a kind.
 * LoadFields matches the members of a JSON record to fields by name and calls the kind's load on
 * the record's address plus the offset; for plain values, colours and curves that ends in the
 * LoadValue overloads here. FieldCollector builds the lists by walking names and members in step.
 * Twins copies a group of objects: the pairs are added first and CopyFields runs after them, so
 * that references among the originals can be turned to the copies.
 */
#include "platform/content/FieldKinds.h"

#include <fmt/core.h>
#include <charconv>

#include "platform/content/TypeRegistry.h"

namespace engine {

namespace {

template <class Vector>
void LoadVector(Vector& field, const FieldReader& value) {
    constexpr int kAxes = Vector::length();
    // isNumber is asked first because size() refuses anything but a list, a plain number included.
    if (!value.isNumber() && value.size() != kAxes) value.Refuse(fmt::format("expected {} numbers", kAxes));
    for (int i = 0; i < kAxes; ++i) LoadValue(field[i], value.isNumber() ? value : value[i]);
}

// The digits become one 32-bit value with red in the top byte: "#ff8000" parses to 0xff8000, is
// widened to 0xff8000ff, and is cut into 255, 128, 0, 255.
Color32 HexColor(const FieldReader& value) {
    const std::string& text = value.Text();
    const char* end = text.data() + text.size();
    uint32_t bits = 0;
    // The parse must stop exactly at the end of the text, so "#ff80zz" is refused. With the length
    // tested first, at most eight hex digits are read, which fit 32 bits.
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9) ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        value.Refuse("expected a colour like \"#ff8000\"");
    }
    if (text.size() == 7) bits = bits << 8 | 0xff;
    const auto byte = [bits](int shift) { return static_cast<uint8_t>(bits >> shift); };
    return {byte(24), byte(16), byte(8), byte(0)};
}

// Too short a list is refused by value[2]. `opaque` is full alpha in the channel's own scale, kept
// when there are three channels.
template <class Colour, class Channel>
void LoadChannels(Colour& field, const FieldReader& value, Channel opaque) {
    if (value.size() > 4) value.Refuse("expected 3 or 4 channels");
    LoadField(field.r, value[0]);
    LoadField(field.g, value[1]);
    LoadField(field.b, value[2]);
    field.a = opaque;
    if (value.size() == 4) LoadField(field.a, value[3]);
}

}  // namespace

void LoadValue(bool& field, const FieldReader& value) { field = value.Bool(); }
void LoadValue(float& field, const FieldReader& value) { field = static_cast<float>(value.Number()); }
void LoadValue(double& field, const FieldReader& value) { field = value.Number(); }
void LoadValue(std::string& field, const FieldReader& value) { field = value.Text(); }
void LoadValue(Vec2& field, const FieldReader& value) { LoadVector(field, value); }
void LoadValue(Vec3& field, const FieldReader& value) { LoadVector(field, value); }
void LoadValue(Vec4& field, const FieldReader& value) { LoadVector(field, value); }

void LoadValue(Quat& field, const FieldReader& value) {
    Vec3 degrees;
    LoadValue(degrees, value);
    field = Math::Euler(degrees);
}

void LoadValue(Color& field, const FieldReader& value) {
    if (value.isList()) return LoadChannels(field, value, 1.f);
    field = HexColor(value).ToColor();
}

void LoadValue(Color32& field, const FieldReader& value) {
    if (value.isList()) return LoadChannels(field, value, uint8_t{255});
    field = HexColor(value);
}

// A number makes a curve of one key, a list gives one [time, value] or [time, value, slope] per
// key. Equal times pass the check of order, and an empty list leaves no keys.
void LoadValue(Curve& field, const FieldReader& value) {
    field.keys.assign(value.isNumber() ? 1 : value.size(), {});
    if (value.isNumber()) return LoadValue(field.keys[0].value, value);
    for (size_t i = 0; i < field.keys.size(); ++i) {
        const FieldReader key = value[i];
        LoadValue(field.keys[i].time, key[0]);
        LoadValue(field.keys[i].value, key[1]);
        if (key.size() > 2) LoadField(field.keys[i].slope, key[2]);
    }
    if (!std::ranges::is_sorted(field.keys, {}, &Curve::Key::time)) value.Refuse("the keys are not in order of time");
}

// Fields that the content does not mention are left untouched, so they keep the value that the
// record was created with.
void LoadFields(void* record, const FieldList& fields, const FieldReader& value,
                std::span<const std::string_view> otherKeys) {
    for (const std::string_view key : value.Keys()) {
        const auto field = std::ranges::find(fields, key, &Field::name);
        if (field != fields.end()) {
            field->kind->load(static_cast<char*>(record) + field->offset, value.Member(key));
        } else if (std::ranges::count(otherKeys, key) == 0) {
            std::string known;
            for (const Field& other : fields) known += fmt::format(" {}", other.name);
            value.Member(key).Refuse(fmt::format("no such field; there are:{}", known));
        }
    }
}

void CopyFields(void* to, const void* from, const FieldList& fields, const Twins& twins) {
    for (const Field& field : fields) {
        field.kind->copy(static_cast<char*>(to) + field.offset, static_cast<const char*>(from) + field.offset, twins);
    }
}

// Cuts the next entry off the front of `names`. Commas inside <> or () do not split: "a, f(b, c)"
// gives "a", then "f(b, c)".
std::string_view FieldCollector::TakeName(std::string_view& names) {
    size_t end = 0;
    for (int depth = 0; end < names.size() && (depth > 0 || names[end] != ','); ++end) {
        depth += (names[end] == '<' || names[end] == '(') - (names[end] == '>' || names[end] == ')');
    }
    const std::string_view entry = names.substr(0, end);
    names.remove_prefix(std::min(end + 1, names.size()));
    return entry.substr(entry.find_first_not_of(' '));
}

void FieldCollector::Add(std::string_view name, const void* member, const FieldKind& kind) {
    fields.push_back({name, static_cast<const char*>(member) - _record, &kind});
}

void Twins::Add(const Object& original, Object& copy, const TypeInfo* type) {
    _copies[&original] = &copy;
    if (type) _withFields.push_back({&original, &copy, type});
}

// The dynamic_cast to void* finds the start of the whole object, which an Object pointer need not
// be; offsets count from there.
void Twins::CopyFields() const {
    for (const auto& [original, copy, type] : _withFields) {
        engine::CopyFields(dynamic_cast<void*>(copy), dynamic_cast<const void*>(original), type->fields(*original),
                           *this);
    }
}

// A reference to an object outside the group finds no twin and keeps its target.
void Twins::Remap(RefBase& reference) const {
    if (const auto found = _copies.find(reference.object()); found != _copies.end()) reference.Retarget(*found->second);
}

// Creates the record's actual class, not the one it is held by, and turns its references with the
// same map.
std::shared_ptr<Object> Twins::Clone(const Object& record) const {
    const TypeInfo& type = TypeRegistry::current().Get(record);
    std::shared_ptr<Object> clone = type.create();
    engine::CopyFields(dynamic_cast<void*>(clone.get()), dynamic_cast<const void*>(&record), type.fields(record),
                       *this);
    return clone;
}

}  // namespace engine
