// Hosts decide when listening begins and ends: for a list of subscriptions, or for one event of their own.
#pragma once

#include "base/wiring/Subscriptions.h"
#include "wiring/events/Responses.h"

// Hands one entity to each of its subscriptions in turn.
template <class E, class Subscription>
class SubscriptionList {
public:
    using Ent = E;

    std::vector<Ref<Subscription>> _subs;
    FIELDS(_subs)

    virtual ~SubscriptionList() = default;

    // Each subscription listens in the game of the behaviour that it is.
    void ListenOn(Contexts& /*contexts*/, Ent& entity) {
        _entListen = entity;
        // The commands of a first call may end the listening before the later subscriptions have begun.
        ForEachSub([&](Subscription& sub) {
            if (_entListen.get() == &entity) sub.Sub(entity);
        });
    }
    void StopListening() {
        if (Ent* entity = std::exchange(_entListen, {}).get())
            ForEachSub([&](Subscription& sub) { sub.UnSub(*entity); });
    }
    // Each subscription has done that for itself.
    void CatchUp() {}

private:
    virtual void OnEmptyElement() {}

    template <class Action>
    void ForEachSub(Action action) {
        for (const Ref<Subscription>& sub : _subs) sub ? action(*sub) : OnEmptyElement();
    }

    KeptEntity<Ent> _entListen;
};

template <class Ent>
using AnySubscriptions = OnOwnEntity<SubscriptionList<Ent, Sub_Ent_Any_Base_MBeh>>;
using SelfSubscriptions = SubscriptionList<GameEntity, Sub_Ent_Self_Base_MBeh>;

struct OnEnableDisable_GameAny_Sub_MBeh : WhileEnabled<AnySubscriptions<GameEntity>> {};
struct OnEnableDisable_GameStateAny_Sub_MBeh : WhileEnabled<AnySubscriptions<GameStateEntity>> {};
struct OnEnableDisable_SettingsAny_Sub_MBeh : WhileEnabled<AnySubscriptions<SettingsEntity>> {};
struct OnEnableDisable_CmdAny_Sub_MBeh : WhileEnabled<AnySubscriptions<CmdEntity>> {};
struct OnEnt_GameAny_Sub_MBeh : WhileLinked<AnySubscriptions<GameEntity>> {};
struct OnEnt_CmdAny_Sub_MBeh : WhileLinked<AnySubscriptions<CmdEntity>> {};

struct OnEnableDisable_GameSelf_Sub_MBeh : WhileEnabled<OnLinkedEntity<SelfSubscriptions>> {
    Ref<ProviderGameEnt_Base_MBeh> _provider;
    FIELDS(_subs, _provider)

private:
    void OnEnable() override { Begin(RunningGame(), &RequireEntity(*_provider)); }
};

class OnEnt_GameSelf_Sub_MBeh : public WhileLinked<OnProvidedEntity<SelfSubscriptions>> {
    void OnEmptyElement() override { Log::Error("sub == null", this); }
};

// Hosts with an event of their own.

struct OnCoinArrived : Listening<Coins_CollectFlagEvent> {
    CommandList _commandsTrue;
    FIELDS(_commandsTrue)

protected:
    void Handle(GameEntity&, const Component&) override { CfCmd_Extensions::Run(_commandsTrue); }
};

struct OnEnt_Dead_Commands_MBeh : WhileLinked<OnLinkedEntity<RunCommands<DeadEvent>>> {};
struct OnEnt_Enemy_Focused_Commands_MBeh : WhileLinked<OnLinkedEntity<RunCommands<Enemy_FocusedEvent>>> {};
struct OnEnt_Size_Commands_MBeh : WhileLinked<OnLinkedEntity<StoreAndRun<SizeEvent>>> {};
struct OnEnt_Coins_Commands_MBeh : WhileLinked<OnProvidedEntity<StoreAndRun<GameCoinsEvent>>> {};
struct OnEnt_CoinsCollectFlag_Commands_MBeh : WhileLinked<OnProvidedEntity<OnCoinArrived>> {};
struct OnEnableDisable_EntCoins_Commands_MBeh : WhileEnabled<OnProvidedEntity<StoreAndRun<GameCoinsEvent>>> {};
struct OnEnt_AnyGameSessionEnd_MBeh : WhileLinked<OnOwnEntity<RunCommands<AnyGameSession_EndEvent>>> {};
struct OnAnyInputPlayerTouchDown_MBeh : WhileEnabled<OnOwnEntity<RunCommands<AnyInput_Player_TouchDownEvent>>> {};
struct OnAnyInputPowerBarOn_MBeh : WhileEnabled<OnOwnEntity<ChooseCommands<AnyInput_PowerBar_OnEvent>>> {};
// True when the hero has come up to an enemy, false when he leaves for the next.
struct OnAnyPlayerReachedEnemy_MBeh : WhileEnabled<OnOwnEntity<ChooseCommands<AnyPlayer_ReachedEnemyEvent>>> {};
