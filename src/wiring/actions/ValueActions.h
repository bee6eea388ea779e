// Actions that come with a value. A fan-out action reads one component of the entity, or is handed the value by the
// event that it answers, and passes it to a list of receivers.
#pragma once

#include <string>
#include <vector>

#include "base/wiring/EntityActions.h"
#include "platform/graphics/Material.h"
#include "schema/Contexts.h"

// Receivers are grouped by the value type they take. That lets a fan-out keep unlike receivers in
// one list and call Act on each without knowing its class.
struct EntActionSingle_Base_MBeh : Behaviour, IEntActionT<float> {};
struct EntActionString_Base_MBeh : Behaviour, IEntActionT<std::string> {};
struct EntActionColor32_Base_MBeh : Behaviour, IEntActionT<Color32> {};
struct EntActionMaterial_Base_MBeh : Behaviour, IEntActionT<Ref<Material>> {};

// Component fixes both the value type, by decltype, and where the value is read. A subclass adds
// its own list, so that its FIELDS can name it, and returns it from receivers().
template <class Component, class Receiver>
struct EntAction_FanOut : EntActionT_Base_MBeh<decltype(Component::Value)> {
    using Receivers = std::vector<Ref<Receiver>>;

    // The entity must carry Component here. The overload below doesn't read it, because the caller
    // brings the value.
    void Act(Contexts& contexts, GameEntity& ent) override { Act(contexts, ent, ent.Get<Component>().Value); }
    // Receivers run in list order. The value is passed on as an lvalue, so a receiver that moves
    // from its parameter, as EntActionString_SetText_MBeh does, empties just its own copy and the
    // next one still gets the whole text.
    void Act(Contexts& contexts, GameEntity& ent, decltype(Component::Value) value) override {
        for (const Ref<Receiver>& receiver : receivers()) receiver->Act(contexts, ent, value);
    }

    [[nodiscard]] virtual const Receivers& receivers() const = 0;
};

struct EntActionSingle_Charge_EntActions_MBeh
    : EntAction_FanOut<Charge_Progress01Component, EntActionSingle_Base_MBeh> {
    Receivers _entActionsSingle;
    FIELDS(_entActionsSingle)

    const Receivers& receivers() const override { return _entActionsSingle; }
};

struct EntAction_PlayerName_EntActionsString_MBeh : EntAction_FanOut<PlayerNameComponent, EntActionString_Base_MBeh> {
    Receivers _entActionsString;
    FIELDS(_entActionsString)

    const Receivers& receivers() const override { return _entActionsString; }
};

struct EntActionColor32_Color_EntActions_MBeh : EntAction_FanOut<ColorComponent, EntActionColor32_Base_MBeh> {
    Receivers _entActionsColor32;
    FIELDS(_entActionsColor32)

    const Receivers& receivers() const override { return _entActionsColor32; }
};

struct EntActionMaterial_EntActions_MBeh : EntAction_FanOut<MaterialComponent, EntActionMaterial_Base_MBeh> {
    Receivers _entActionsMaterial;
    FIELDS(_entActionsMaterial)

    const Receivers& receivers() const override { return _entActionsMaterial; }
};
