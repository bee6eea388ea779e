/*
 * Picks the entity actions that answer a change, by death type, by score state or by a flag, and
 * hands the chosen list to EntityActionExtensions::Run. The material reaction instead passes the
 * new value itself to its actions.
 */
#include "wiring/events/Reactions.h"

void ActionsByDeathType::Handle(GameEntity& entity, const Component& type) {
    const auto row = std::ranges::find(_entActions, type.Value, &KvDeadTypeToEntActions::_key);
    // A type without a row is passed over in silence, whereas an unlisted score state below
    // throws.
    if (row != _entActions.end()) EntityActionExtensions::Run(row->_value, contexts(), entity);
}

void ActionsByScoreState::Handle(GameEntity& entity, const Component& state) {
    Contexts& game = contexts();
    switch (state.Value) {
        case PlayerScoreState::Min: return EntityActionExtensions::Run(_entActions_Min, game, entity);
        case PlayerScoreState::Normal: return EntityActionExtensions::Run(_entActions_Normal, game, entity);
        case PlayerScoreState::Max: return EntityActionExtensions::Run(_entActions_Max, game, entity);
        default: throw NotImplementedError();
    }
}

void OnAnyRoundActive_EntActions_MBeh::AfterLink(Contexts& contexts, GameEntity& entity) {
    WhileLinked::AfterLink(contexts, entity);
    CatchUp();
}

void OnAnyRoundActive_EntActions_MBeh::Handle(GameStateEntity& /*entity*/, const Component& active) {
    // The event comes from a game state entity, so the entity to act on is asked from the provider
    // at each event.
    RunFor(contexts(), active.Value, RequireEntity(*_providerGameEnt));
}

void OnEnable_SubEnt_Material_EntActions_MBeh::Handle(GameEntity& entity, const Component& material) {
    for (const auto& action : _entActionsMaterial) action->Act(contexts(), entity, material.Value);
}
