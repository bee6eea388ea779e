/*
 * Finds a material's colours and floats by hashed name: the colours and the fog in members, other
 * floats in two maps.
 */
#include "platform/graphics/Material.h"

#include "platform/core/Hash.h"

namespace engine {

namespace {

constexpr int kFog = HashName("_Fog");

// A template, so that one switch serves both the const readers and the setter. Null means that the
// material lacks the colour, as with an empty `tintColor`.
template <class MaybeConstMaterial>
auto FindColor(MaybeConstMaterial& material, int id) -> decltype(&material.color) {
    switch (id) {
        case HashName("_Color"): return &material.color;
        case HashName("_RimColor"): return &material.rimColor;
        case HashName("_EmissionColor"): return &material.emission;
        case HashName("_TintColor"): return material.tintColor ? &*material.tintColor : nullptr;
        default: return nullptr;
    }
}

}  // namespace

int Material::PropertyId(std::string_view name) { return HashName(name); }

bool Material::HasColor(int id) const { return FindColor(*this, id) != nullptr; }

Color Material::GetColor(int id) const {
    const Color* found = FindColor(*this, id);
    return found ? *found : Color{0, 0, 0, 0};
}

void Material::SetColor(int id, Color value) {
    if (Color* found = FindColor(*this, id)) *found = value;
}

float Material::GetFloat(int id) const {
    if (id == kFog) return fog;
    if (const auto found = _floatsById.find(id); found != _floatsById.end()) return found->second;
    // Keyed by name, so each is hashed in turn until one matches.
    for (const auto& [name, value] : floats) {
        if (HashName(name) == id) return value;
    }
    return 0;
}

// Fog must go to its member: GetFloat looks there first and would never see a map entry.
void Material::SetFloat(int id, float value) { (id == kFog ? fog : _floatsById[id]) = value; }

}  // namespace engine
