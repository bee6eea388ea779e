// What can be done with the value that a fan-out action hands on: a number, a text, a colour or a material.
#pragma once

#include "base/views/TimelineDirectorExtensions.h"
#include "platform/core/Format.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"
#include "wiring/actions/ValueActions.h"

// Reads: the value, CompareOp, ValueB.
struct CompareOp_Single_To_EntActions {
    float ValueB = 0;
    float Tolerance = 0.001f;
    ::CompareOp CompareOp = ::CompareOp::Undefined;
    EntActionList EntActionsTrue;
    EntActionList EntActionsFalse;
    FIELDS(ValueB, Tolerance, CompareOp, EntActionsTrue, EntActionsFalse)
};

// Every row is evaluated, whatever the earlier ones gave.
struct EntActionSingle_CompareOpEntActions_MBeh : EntActionSingle_Base_MBeh {
    std::vector<CompareOp_Single_To_EntActions> _compareOpEntActions;
    FIELDS(_compareOpEntActions)

    void Act(Contexts& contexts, GameEntity& ent, float value) override {
        for (const CompareOp_Single_To_EntActions& row : _compareOpEntActions) {
            const bool holds = CompareOpExtensions::Evaluate(row.CompareOp, value, row.ValueB, row.Tolerance);
            EntityActionExtensions::Run(holds ? row.EntActionsTrue : row.EntActionsFalse, contexts, ent);
        }
    }
};

// Freezes a timeline at the value: seconds, or a share of its duration.
struct EntActionSingle_TimelineDirectorEvaluate_MBeh : EntActionSingle_Base_MBeh {
    bool _isNormalized = false;
    Ref<TimelineDirector> _director;
    FIELDS(_isNormalized, _director)

    void Act(Contexts&, GameEntity&, float value) override {
        _isNormalized ? TimelineDirectorExtensions::PlaceAtNormalized(_director, value)
                      : TimelineDirectorExtensions::PlaceAt(_director, value);
    }
};

struct EntActionSingle_Log_MBeh : EntActionSingle_Base_MBeh {
    void Act(Contexts& contexts, GameEntity&, float value) override { contexts.Services.Log->Log(ToText(value)); }
};

struct EntActionString_SetText_MBeh : EntActionString_Base_MBeh {
    Ref<ui::Text> _text;
    FIELDS(_text)

    void Act(Contexts&, GameEntity&, std::string value) override { _text->text = std::move(value); }
};

struct EntActionColor32_ParticleSystem_SetStartColor_MBeh : EntActionColor32_Base_MBeh {
    std::vector<Ref<ParticleSystem>> _particles;
    FIELDS(_particles)

    void Act(Contexts&, GameEntity&, Color32 value) override {
        for (const Ref<ParticleSystem>& system : _particles) system->startColor = value.ToColor();
    }
};

// One renderer, or all on an object and its active descendants.
struct RendererChoice {
    bool _getInChildren = false;
    Ref<Renderer> _renderer;
    Ref<SceneObject> _getInChildrenGameObj;
    FIELDS(_getInChildren, _renderer, _getInChildrenGameObj)

    [[nodiscard]] std::vector<Ref<Renderer>> Find() const {
        return _getInChildren ? _getInChildrenGameObj->FindAllInChildren<Renderer>() : std::vector{_renderer};
    }
};

// One slot of a renderer's materials, or all of them when the index is negative.
struct MaterialSlots {
    int _index = -1;
    FIELDS(_index)

    template <class Visitor>
    void ForEach(const Renderer& renderer, Visitor visit) const {
        const int count = static_cast<int>(renderer.materials.size());
        if (_index >= count) throw OutOfRangeError(renderer.Describe() + " has no material " + std::to_string(_index));
        if (_index >= 0) return visit(_index);
        for (int slot = 0; slot < count; ++slot) visit(slot);
    }
};

// Colours the renderers' own copies of their first material.
struct EntAction_Renderer_SetMaterialColor_MBeh : EntActionColor32_Base_MBeh {
    RendererChoice _renderers;
    FIELDS(FieldsOf(_renderers))

    void Act(Contexts&, GameEntity&, Color32 value) override {
        for (const Ref<Renderer>& renderer : _renderers.Find()) renderer->OwnMaterial()->color = value.ToColor();
    }
};

// Gives a colour property of the renderers' own materials the main colour of the received one.
struct EntActionMaterial_Renderer_SetProperty_MBeh : EntActionMaterial_Base_MBeh {
    std::string _propName = "_Color";
    MaterialSlots _slots;
    std::vector<Ref<Renderer>> _renderers;
    FIELDS(_propName, FieldsOf(_slots), _renderers)

    void Act(Contexts&, GameEntity&, Ref<Material> value) override {
        for (const Ref<Renderer>& renderer : _renderers) {
            _slots.ForEach(*renderer,
                           [&](int slot) { renderer->OwnMaterial(slot)->SetColor(_propName, value->color); });
        }
    }
};

struct EntActionMaterial_SwitchMaterial_MBeh : EntActionMaterial_Base_MBeh {
    MaterialSlots _slots;
    RendererChoice _renderers;
    FIELDS(FieldsOf(_slots), FieldsOf(_renderers))

    void Act(Contexts&, GameEntity&, Ref<Material> value) override {
        for (const Ref<Renderer>& renderer : _renderers.Find()) {
            _slots.ForEach(*renderer, [&](int slot) { renderer->materials[slot] = value; });
        }
    }
};
