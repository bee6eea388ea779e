/*
 * Handlers that prepare what a response provides, and the subscription that picks its commands by
 * the player's state. The handlers that store a value do so before they pass the event to their
 * base, because the commands that run there may read it from the response.
 */
#include "wiring/events/ChangeSubscriptions.h"

void OnPurchaseResult::Handle(CmdEntity& entity, const Component& result) {
    // The other outcome leaves Value alone too, so it keeps the group of the last result that
    // matched.
    if (result.IsSuccess != _isSuccess) return;
    Value = result.EquipGroup;
    RunCommands::Handle(entity, result);
}

void OnAnyFocus::Handle(GameEntity& enemy, const Component& focused) {
    Value = enemy.id().Value;
    RunCommands::Handle(enemy, focused);
}

void Sub_Ent_GameSelf_PlayerState_Commands_MBeh::Sub(IEntity& iEnt) {
    EventSubscription::Sub(_providerGameEnt ? RequireEntity(*_providerGameEnt) : iEnt);
    // Has to follow Sub, which sets the entity whose state is handled here.
    CatchUp();
}

void Sub_Ent_GameSelf_PlayerState_Commands_MBeh::Handle(GameEntity& /*entity*/, const Component& state) {
    switch (state.Value) {
        case PlayerState::Undefined: return;
        case PlayerState::Intro: return CfCmd_Extensions::Run(_commandsIntro);
        case PlayerState::Fall: return CfCmd_Extensions::Run(_commandsFall);
        case PlayerState::PreAttack: return CfCmd_Extensions::Run(_commandsPreAttack);
        case PlayerState::Hit: return CfCmd_Extensions::Run(_commandsHit);
        case PlayerState::Loose: return CfCmd_Extensions::Run(_commandsLoose);
        case PlayerState::SuperHit: return CfCmd_Extensions::Run(_commandsSuperHit);
        case PlayerState::Stand: return CfCmd_Extensions::Run(_commandsStand);
    }
    // Reached only by a number that is none of the listed states, as every case returns.
    throw OutOfRangeError("Value");
}

float OnHitPoints::Get() {
    // A missing choice shows up when the value is read, not at subscribing.
    if (_provideMode == ProvideSingle::Undefined) throw OutOfRangeError("_provideMode");
    return _provideMode == ProvideSingle::Hp ? Hp : HpProgress;
}

void OnHitPoints::Handle(GameEntity& entity, const Component& hp) {
    Hp = hp.Value;
    // Without a total, the entity counts as full. With one, 30 of 120 gives 0.25; Hp is a float,
    // so the fraction is not cut off.
    HpProgress = entity.hasHp_Total() ? Hp / entity.hp_Total().Value : 1;
    RunCommands::Handle(entity, hp);
}

void OnDamage::Handle(GameEntity& entity, const Component& damage) {
    Value = damage.Value;
    // The base decides whether the commands run; Value is already written by then.
    UnlessDead::Handle(entity, damage);
}
