// Reactions run entity actions when a component of a view's entity changes, and at once for a value that it already
// has.
#pragma once

#include "base/config/KeyValueRows.h"
#include "wiring/actions/ValueActions.h"
#include "wiring/events/Responses.h"

// The response says which event is heard and what follows from it; the two wrappers around it
// decide on which entity and for how long it listens.
template <class Response>
using Reaction = WhileLinked<OnLinkedEntity<Response>>;

// One that can name its own entity in place of the linked one.
template <class Response>
struct RedirectedReaction : Reaction<Response> {
    Ref<ProviderGameEnt_Base_MBeh> _entSubOverride;
    // The response's own fields go first, so content can still fill them on the redirected type.
    FIELDS(FieldsOf<Response>(*this), _entSubOverride)

    void AfterLink(Contexts& contexts, GameEntity& entity) override {
        // The override is resolved here, when the link is made, and not at each event. Its
        // provider must therefore have an entity by then, and an answer that changes later is not
        // followed.
        Reaction<Response>::AfterLink(contexts, _entSubOverride ? RequireEntity(*_entSubOverride) : entity);
    }
};

using KvDeadTypeToEntActions = KVBase<std::string, EntActionList>;

// Chooses a list by the exact text of the death type.
struct ActionsByDeathType : Listening<Dead_TypeEvent> {
    KvRows<KvDeadTypeToEntActions> _entActions;  // The first row of that type counts.
    FIELDS(_entActions)

protected:
    void Handle(GameEntity& entity, const Component& type) override;
};

// Holds one list for each of the three score states that Handle accepts. An empty list is the way
// to let a state pass without actions, since a state outside the three throws.
struct ActionsByScoreState : Listening<Player_ScoreStateEvent> {
    EntActionList _entActions_Normal, _entActions_Min, _entActions_Max;
    FIELDS(_entActions_Normal, _entActions_Min, _entActions_Max)

protected:
    void Handle(GameEntity& entity, const Component& state) override;
};

// Leaves Handle to the derived types, because they act on different entities: the renderer
// reaction passes on the entity that changed, the round reaction the one from its provider.
template <class Tag>
struct ChooseActions : Listening<Tag> {
    EntActionList _entActionsTrue, _entActionsFalse;
    FIELDS(_entActionsTrue, _entActionsFalse)

protected:
    void RunFor(Contexts& contexts, bool value, GameEntity& entity) const {
        EntityActionExtensions::Run(value ? _entActionsTrue : _entActionsFalse, contexts, entity);
    }
};

// RunActions does not look at the component's value, so the list runs at whatever progress the
// event reports, not just at full charge.
struct OnCharge01_EntActions_MBeh : RedirectedReaction<RunActions<Charge_Progress01Event>> {};
struct OnColor_EntActions_MBeh : Reaction<RunActions<ColorEvent>> {};
struct OnDead_EntActions_MBeh : Reaction<RunActions<DeadEvent>> {};
struct OnDeadType_Switch_EntActions_MBeh : RedirectedReaction<ActionsByDeathType> {};
// Damage reported while the entity is already dead runs nothing, unless _runIfDead is set.
struct OnHpDamageTakeThisFrame_EntActions_MBeh : Reaction<UnlessDead<RunActions<Hp_DamageTake_ThisFrameEvent>>> {};
struct OnMaterial_EntActions_MBeh : Reaction<RunActions<MaterialEvent>> {};
struct OnPlayerName_EntActions_MBeh : Reaction<RunActions<PlayerNameEvent>> {};
struct OnPlayerScoreState_Switch_EntActions_MBeh : Reaction<ActionsByScoreState> {};
struct OnShoot_EntActions_MBeh : Reaction<RunActions<ShootEvent>> {};
struct OnShootPrepare_EntActions_MBeh : Reaction<RunActions<Shoot_PrepareEvent>> {};

class OnView_State_RendererEnabled_EntActions_MBeh : public Reaction<ChooseActions<View_State_RendererEnabledEvent>> {
    void Handle(GameEntity& entity, const Component& enabled) override { RunFor(contexts(), enabled.Value, entity); }
};

// Acts on the provider's entity when a round begins or ends.
struct OnAnyRoundActive_EntActions_MBeh : WhileLinked<OnOwnEntity<ChooseActions<AnyRound_ActiveEvent>>> {
    Ref<ProviderGameEnt_Base_MBeh> _providerGameEnt;
    // Names the two inherited lists again beside the provider.
    FIELDS(_entActionsTrue, _entActionsFalse, _providerGameEnt)

    void AfterLink(Contexts& contexts, GameEntity& entity) override;

private:
    void Handle(GameStateEntity& entity, const Component& active) override;
};

// Bound to the object being enabled, not to its link, and listens to the provider's entity.
struct OnEnable_SubEnt_Material_EntActions_MBeh : WhileEnabled<OnLinkedEntity<Listening<MaterialEvent>>> {
    Ref<ProviderGameEnt_Base_MBeh> _entProvider;
    // Called in list order, each with the material that the event brought.
    std::vector<Ref<EntActionMaterial_Base_MBeh>> _entActionsMaterial;
    FIELDS(_entProvider, _entActionsMaterial)

private:
    // RequireEntity is asked at each enabling, so the provider needs an entity at that moment.
    void OnEnable() override { Begin(RunningGame(), &RequireEntity(*_entProvider)); }
    void Handle(GameEntity& entity, const Component& material) override;
};
