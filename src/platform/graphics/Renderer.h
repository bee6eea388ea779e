// Behaviours that put something into the picture, for as long as they are enabled.
#pragma once

#include <memory>
#include <vector>

#include "platform/graphics/DrawList.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/scene/Behaviour.h"

namespace engine {

class FieldReader;
class Twins;

// A material for each slot of a mesh, shared with whatever else names it. A slot without one is plain white.
class MaterialList : public std::vector<Ref<Material>> {
public:
    // Replaces the slot's material by a copy that nothing else uses, unless it is one already.
    Ref<Material> Own(size_t slot);

    void Load(const FieldReader& value);
    void CopyFrom(const MaterialList& original, const Twins& twins);

private:
    [[nodiscard]] bool isOwn(size_t slot) const;

    std::vector<std::unique_ptr<Material>> _own;  // by slot
};

class Renderer : public Behaviour {
public:
    MaterialList materials;
    Color color{1, 1, 1, 1};  // multiplies the materials' colours
    Color flash{1, 1, 1, 0};  // added to them, as strongly as its alpha
    FIELDS(materials, color, flash)

    // Adds every enabled renderer to the list.
    static void DrawAll(DrawList& list);

    // The material of a slot, first replaced by a copy that only this renderer uses. Slot 0 always exists.
    Ref<Material> OwnMaterial(int slot = 0);

    virtual void Draw(DrawList& list) const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    Look LookOf(size_t slot) const;
    void DrawMesh(DrawList& list, const Mesh& mesh, const Mat4& placement) const;
};

class MeshRenderer : public Renderer {
public:
    Ref<Mesh> mesh;
    FIELDS(FieldsOf<Renderer>(*this), mesh)

    // Whether the main camera may see it. Unlike anything else outside drawing, this builds the mesh.
    bool IsVisible() const;

    void Draw(DrawList& list) const override;
};

}  // namespace engine
