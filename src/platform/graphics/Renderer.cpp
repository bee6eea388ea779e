/*
 * Turns enabled renderers into entries of a draw list. DrawAll walks the roster that OnEnable and
 * OnDisable maintain, and each renderer's Draw can hand a mesh to DrawMesh, which adds every
 * section with the look of its slot. LookOf blends the slot's material with the renderer's own
 * colour and flash, and MaterialList makes private copies of shared materials on demand.
 */
#include "platform/graphics/Renderer.h"

#include "platform/content/FieldKinds.h"
#include "platform/graphics/Camera.h"
#include "platform/scene/Roster.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Screen.h"

namespace engine {

namespace {

// The sum of two lights that each shine as strongly as their alpha.
Color AddLights(Color a, Color b) { return Color::From(a.ToVec4() * a.a + b.ToVec4() * b.a).WithAlpha(1); }

}  // namespace

Ref<Material> MaterialList::Own(size_t slot) {
    // Slots can be added through the vector base, which knows nothing of `_own`, so its length is
    // caught up here.
    if (_own.size() < size()) _own.resize(size());
    Ref<Material>& used = (*this)[slot];
    if (!isOwn(slot)) {
        _own[slot] = used ? std::make_unique<Material>(*used) : std::make_unique<Material>();
        used = _own[slot].get();
    }
    return used;
}

void MaterialList::Load(const FieldReader& value) { LoadField<std::vector<Ref<Material>>>(*this, value); }

// A material that is the original's own goes with it, so the copy needs one too.
void MaterialList::CopyFrom(const MaterialList& original, const Twins&) {
    // The slots must be assigned first: they then still name the original's private materials,
    // which Own finds foreign to this list and copies.
    assign(original.begin(), original.end());
    for (size_t slot = 0; slot < size(); ++slot) {
        if (original.isOwn(slot)) Own(slot);
    }
}

bool MaterialList::isOwn(size_t slot) const {
    // Having a copy is not enough. If another material was put in the slot since, the pointers
    // differ, and the next Own replaces the stale copy.
    return slot < _own.size() && _own[slot] && (*this)[slot].get() == _own[slot].get();
}

void Renderer::DrawAll(DrawList& list) {
    for (const Ref<Renderer>& renderer : Roster<Renderer>::members()) renderer->Draw(list);
}

Ref<Material> Renderer::OwnMaterial(int slot) {
    // Gives an empty list its first slot, so the default argument works on a renderer without
    // materials, while slot 1 still throws.
    if (materials.empty()) materials.resize(1);
    if (slot < 0 || slot >= std::ssize(materials)) {
        throw OutOfRangeError(Describe() + " has no material " + std::to_string(slot));
    }
    return materials.Own(slot);
}

void Renderer::OnEnable() { Roster<Renderer>::Join(*this); }

void Renderer::OnDisable() { Roster<Renderer>::Leave(*this); }

Look Renderer::LookOf(size_t slot) const {
    const Material* material = slot < materials.size() ? materials[slot].get() : nullptr;
    if (!material) return {.color = color, .emission = flash};
    // A missing tint counts as white, which leaves the product unchanged. The flash is weighted by
    // its alpha, so at alpha 0 it adds nothing.
    return {.color = color * material->color * material->tintColor.value_or(Math::kWhite),
            .rim = material->rimColor,
            .emission = AddLights(material->emission, flash),
            .lit = !material->unlit,
            .additive = material->additive,
            .fog = material->fog};
}

void Renderer::DrawMesh(DrawList& list, const Mesh& mesh, const Mat4& placement) const {
    const auto& sections = mesh.sections();
    for (size_t slot = 0; slot < sections.size(); ++slot) list.Add(*sections[slot], placement, LookOf(slot));
}

bool MeshRenderer::IsVisible() const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !mesh || !isActiveAndEnabled()) return false;
    const View view = camera->ViewFor(Screen::current().aspect());
    return std::ranges::any_of(mesh->sections(),
                               [&](const auto& section) { return view.Sees(*section, object().worldMatrix()); });
}

void MeshRenderer::Draw(DrawList& list) const {
    if (mesh) DrawMesh(list, *mesh, object().worldMatrix());
}

}  // namespace engine
