/*
 * Binds the curves of clips to properties of one hierarchy and carries values between those
 * properties and poses. Add resolves each curve to an index into the property list; Sample, Blend,
 * Read and Write then work by these indices and look up no names. A pose therefore needs one entry
 * per property, in the order of the list, as the rest pose has. SetRoot has to come before Add,
 * because paths are searched from the root. Sample and Blend change only the pose they are given,
 * while Write puts a pose into the scene.
 */
#include "platform/animation/Rig.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>

#include "platform/content/TypeRegistry.h"
#include "platform/core/Log.h"
#include "platform/graphics/Renderer.h"
#include "platform/scene/SceneObject.h"

namespace engine {

namespace {

Vec4 Packed(const Quat& rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
// Quat is built with w first, whereas the packed vector keeps w last, so the order has to change
// here.
Quat Unpacked(const Vec4& value) { return {value.w, value.x, value.y, value.z}; }

// The name must equal the registered one exactly. A behaviour that the registry does not know
// matches no name.
bool IsOfType(const Behaviour& behaviour, std::string_view typeName) {
    const TypeInfo* type = TypeRegistry::current().Find(behaviour);
    return type && type->name == typeName;
}

}  // namespace

// The lists are cleared together because clips hold indices into the properties, and the rest pose
// runs parallel to them. Clips must be added again afterwards.
void Rig::SetRoot(Ref<SceneObject> root) {
    _root = root;
    _properties.clear();
    _clips.clear();
    _rest.clear();
}

void Rig::Add(const AnimationClip& clip) {
    // Clips are told apart by address, so adding the same one twice changes nothing.
    if (std::ranges::find(_clips, &clip, &BoundClip::clip) != _clips.end()) return;

    BoundClip& bound = _clips.emplace_back(BoundClip{&clip, {}});
    for (const ClipCurve& curve : clip.curves) {
        const Ref<SceneObject> object = _root->FindChild(curve.path);
        const Property property = object ? FindProperty(*object, curve.property) : Property{};
        if (!property.owner) {
            // An optional curve is left out just the same, only without the log entry.
            if (!curve.optional) {
                Log::Error(fmt::format("A clip cannot animate \"{}\" of \"{}\": there is no such {}", curve.property,
                                       curve.path, object ? "property" : "child"),
                           _root.get());
            }
            // The placeholder keeps this list parallel to the clip's curves, which Sample walks by
            // the same index.
            bound.properties.push_back(-1);
            continue;
        }
        // Clips that animate the same property share one entry, which is what lets Blend mix them.
        // If the first clip bound position and rotation as 0 and 1, a second one that only turns
        // the object gets 1.
        const auto known = std::ranges::find(_properties, property);
        // For a new property the search ends at the end of the list, so the difference is the
        // index it is about to get: 2 when two are known. It is taken before push_back, which may
        // invalidate the iterator.
        bound.properties.push_back(static_cast<int>(known - _properties.begin()));
        if (known == _properties.end()) {
            _properties.push_back(property);
            // The value is read once, when the property first appears; later clips that share it
            // leave its rest value alone.
            _rest.push_back(Get(property));
        }
    }
}

// The pose must already have its full size, from rest() or Read. Entries that this clip does not
// animate are left as they are. Throws for a clip that was not added.
void Rig::Sample(const AnimationClip& clip, double seconds, Pose& pose) const {
    const auto bound = std::ranges::find(_clips, &clip, &BoundClip::clip);
    if (bound == _clips.end()) throw Error("The clip was not there when its player was set up");

    const float time = clip.TimeAfter(seconds);
    for (size_t i = 0; i < clip.curves.size(); ++i) {
        // The curves are matched by position, so a clip must keep their number and order after it
        // was added.
        const int index = bound->properties[i];
        if (index < 0) continue;

        const ClipCurve& curve = clip.curves[i];
        switch (_properties[index].kind) {
            // The curve holds Euler angles; they become a quaternion here so that Blend can take
            // the shortest way between two rotations.
            case Kind::Rotation: pose[index] = Packed(Math::Euler(curve.At(time, clip.loop))); break;
            case Kind::Active:
            // On and off have nothing in between, so the last key holds until the next one instead
            // of being interpolated.
            case Kind::Bool: pose[index] = curve.LastKeyAt(time); break;
            default: pose[index] = curve.At(time, clip.loop);
        }
    }
}

// Both poses must belong to this rig. On/off values are mixed as plain numbers and decided only in
// Set: from 0 toward 1, a weight of 0.3 gives 0.3 and stays off, while 0.5 switches on.
void Rig::Blend(Pose& pose, const Pose& other, float weight) const {
    for (size_t i = 0; i < pose.size(); ++i) {
        pose[i] = _properties[i].kind == Kind::Rotation
                      ? Packed(Math::Slerp(Unpacked(pose[i]), Unpacked(other[i]), weight))
                      : glm::mix(pose[i], other[i], weight);
    }
}

void Rig::Read(Pose& pose) const {
    // Starting from the rest pose gives the pose its full size and leaves a defined value where
    // the owner is gone.
    pose = _rest;
    for (size_t i = 0; i < _properties.size(); ++i) {
        if (_properties[i].owner) pose[i] = Get(_properties[i]);
    }
}

void Rig::Write(const Pose& pose, bool movesRoot) const {
    for (size_t i = 0; i < _properties.size(); ++i) {
        const Property& property = _properties[i];
        const bool isMotion = property.kind == Kind::Position || property.kind == Kind::Rotation;
        // The owner is tested first, as a field pointer is valid only while its owner exists.
        // Without movesRoot, the root's own position and rotation are skipped, but its scale and
        // everything on its children are still written.
        if (!property.owner || (!movesRoot && isMotion && property.owner.get() == _root.get())) continue;
        Set(property, pose[i]);
    }
}

// The four fixed names win over behaviour fields of the same name. Other names may carry a type
// before the last dot: "A.B.c" means field "c" of type "A.B". Without a dot, the behaviours are
// tried in order and the first one with a usable field is taken.
Rig::Property Rig::FindProperty(SceneObject& object, std::string_view name) {
    if (name == "position") return {Kind::Position, object};
    if (name == "rotation") return {Kind::Rotation, object};
    if (name == "scale") return {Kind::Scale, object};
    if (name == "active") return {Kind::Active, object};

    const size_t dot = name.rfind('.');
    const std::string_view typeName = dot == name.npos ? "" : name.substr(0, dot);
    const std::string_view field = dot == name.npos ? name : name.substr(dot + 1);

    if (typeName == "Material") {
        const Ref<Renderer> renderer = object.Find<Renderer>();
        if (!renderer) return {};
        const Ref<Material> material = renderer->OwnMaterial();
        const int id = Material::PropertyId(field);
        // The material itself is the owner, so the binding lasts as long as it does, whatever
        // happens to the renderer. What is not a color is taken to be a float.
        return {material->HasColor(id) ? Kind::MaterialColor : Kind::MaterialFloat, material, nullptr, id};
    }
    for (const auto& behaviour : object.behaviours()) {
        if (!typeName.empty() && !IsOfType(*behaviour, typeName)) continue;
        // A field of an unsupported type also comes back without an owner, so the search goes on
        // to the next behaviour.
        if (const Property property = FindFieldProperty(*behaviour, field); property.owner) return property;
    }
    return {};
}

// The type of the field decides how it is copied. Float vectors and Color are raw floats, with
// their number as the detail; Color32, int and bool need a conversion and get kinds of their own.
Rig::Property Rig::FindFieldProperty(Object& behaviour, std::string_view name) {
    const FieldAddress field = FindField(behaviour, name);
    if (field.As<float>()) return {Kind::Floats, behaviour, field.address, 1};
    if (field.As<Vec2>()) return {Kind::Floats, behaviour, field.address, 2};
    if (field.As<Vec3>()) return {Kind::Floats, behaviour, field.address, 3};
    if (field.As<Vec4>() || field.As<Color>()) return {Kind::Floats, behaviour, field.address, 4};
    if (field.As<Color32>()) return {Kind::Bytes, behaviour, field.address};
    if (field.As<int>()) return {Kind::Int, behaviour, field.address};
    if (field.As<bool>()) return {Kind::Bool, behaviour, field.address};
    return {};
}

// The casts trust the kind, which was chosen together with the owner, and do not check that the
// owner still exists; callers do. Single numbers fill all four components, and Set reads x back.
Vec4 Rig::Get(const Property& property) {
    const auto object = [&]() -> SceneObject& { return static_cast<SceneObject&>(*property.owner); };
    const auto material = [&]() -> Material& { return static_cast<Material&>(*property.owner); };
    Vec4 value(0.0f);
    switch (property.kind) {
        case Kind::Position: return {object().localPosition(), 0.0f};
        case Kind::Rotation: return Packed(object().localRotation());
        case Kind::Scale: return {object().localScale(), 0.0f};
        case Kind::Active: return Vec4(object().activeSelf() ? 1.0f : 0.0f);
        case Kind::MaterialColor: return material().GetColor(property.detail).ToVec4();
        case Kind::MaterialFloat: return Vec4(material().GetFloat(property.detail));
        case Kind::Int: return Vec4(static_cast<float>(*static_cast<int*>(property.field)));
        case Kind::Bool: return Vec4(*static_cast<bool*>(property.field) ? 1.0f : 0.0f);
        case Kind::Bytes: return static_cast<Color32*>(property.field)->ToColor().ToVec4();
        // Only the field's own floats are copied, 12 bytes for a Vec3; the remaining components
        // stay 0.
        case Kind::Floats: std::memcpy(static_cast<void*>(&value), property.field, property.detail * sizeof(float));
    }
    return value;
}

// The reverse of Get, so each kind must be handled alike in both.
void Rig::Set(const Property& property, const Vec4& value) {
    const auto object = [&]() -> SceneObject& { return static_cast<SceneObject&>(*property.owner); };
    const auto material = [&]() -> Material& { return static_cast<Material&>(*property.owner); };
    switch (property.kind) {
        case Kind::Position: object().SetLocalPosition(value); break;
        case Kind::Rotation: object().SetLocalRotation(Unpacked(value)); break;
        case Kind::Scale: object().SetLocalScale(value); break;
        case Kind::Active: object().SetActive(value.x >= 0.5f); break;
        case Kind::MaterialColor: material().SetColor(property.detail, Color::From(value)); break;
        case Kind::MaterialFloat: material().SetFloat(property.detail, value.x); break;
        // Blending leaves fractions, so the value is rounded: a quarter of the way from 2 to 5 is
        // 2.75 and is stored as 3.
        case Kind::Int: *static_cast<int*>(property.field) = Math::RoundToInt(value.x); break;
        case Kind::Bool: *static_cast<bool*>(property.field) = value.x >= 0.5f; break;
        case Kind::Bytes: *static_cast<Color32*>(property.field) = Color32::From(Color::From(value)); break;
        case Kind::Floats: std::memcpy(property.field, &value, property.detail * sizeof(float)); break;
    }
}

}  // namespace engine
