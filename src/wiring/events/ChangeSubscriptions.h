// Subscriptions run commands when a change event fires, for as long as a host has them subscribed.
#pragma once

#include "base/wiring/Subscriptions.h"
#include "wiring/events/Responses.h"

// Builds each subscription from two halves: a base that listens on an entity, and a Response that
// names the event and its entity type and handles what arrives. The Response's kKind picks the
// base, for any entity or for one. The templates stack up: EventSubscription listens,
// StateSubscription then also handles the present value, and RedirectedSubscription first swaps
// the entity. Control runs from the host's Sub through these layers, and later from each event
// into Handle. Most of the types with names starting in Sub_ only give such a combination a name.
template <class Response>
using SubscriptionBaseOf =
    std::conditional_t<Response::kKind == ChangeEventKind::Any, Sub_Ent_Any_Base_MBeh, Sub_Ent_Self_Base_MBeh>;

// To something that happens. Subscribing again moves it to the new entity.
template <class Response>
struct EventSubscription : SubscriptionBaseOf<Response>, Response {
    void Sub(IEntity& iEnt) override {
        // The host hands over a plain IEntity, while the response can listen only on its own
        // entity type. The check comes before ListenOn, so a wrong entity throws at once and
        // leaves an earlier subscription as it was.
        auto* entity = dynamic_cast<typename Response::Ent*>(&iEnt);
        if (!entity) throw Error(this->Describe() + " was given an entity of another context");
        this->ListenOn(this->RunningGame(), *entity);
    }
    // The entity is not needed, because a subscription listens on one at a time and there is only
    // that one to leave.
    void UnSub(IEntity& /*iEnt*/) override { this->StopListening(); }
};

// To something that has a present value, which it handles at once.
template <class Response>
struct StateSubscription : EventSubscription<Response> {
    // When off, the commands wait for the next change, and until then a stored value is not filled
    // from the present one.
    bool _runAtSub = true;
    // Lists the response's fields along with the new one, so that settings of both layers are
    // kept.
    FIELDS(FieldsOf<Response>(*this), _runAtSub)

    void Sub(IEntity& iEnt) override {
        // Must come first: catching up uses the entity that this call has just set.
        EventSubscription<Response>::Sub(iEnt);
        if (_runAtSub) this->CatchUp();
    }
};

// One that can name its own entity in place of the host's.
template <class Response>
struct RedirectedSubscription : StateSubscription<Response> {
    // Optional; when empty, the host's entity is used.
    Ref<ProviderGameEnt_Base_MBeh> _providerEntOverride;
    FIELDS(FieldsOf<StateSubscription<Response>>(*this), _providerEntOverride)

    void Sub(IEntity& iEnt) override {
        // The swap is made before the base subscribes, so listening and catching up both use the
        // named entity. The provider is asked only here, so if it later names another entity, the
        // subscription stays where it is until Sub is called again.
        StateSubscription<Response>::Sub(_providerEntOverride ? RequireEntity(*_providerEntOverride) : iEnt);
    }
};

// Commands.

struct OnPurchaseResult : RunCommands<AnyEquip_Buy_ResultEvent>, Stored<Equip_Group> {
    bool _isSuccess = false;  // The outcome that it answers.
    // Names the inherited _commands again, beside the field that is added here.
    FIELDS(_isSuccess, _commands)

protected:
    void Handle(CmdEntity& entity, const Component& result) override;
};

// This group reports moments, not states, so nothing is caught up: a hit or a win from before the
// subscription runs no commands.
struct Sub_Ent_CmdAny_HitRegular_Commands_MBeh : EventSubscription<RunCommands<AnyHit_RegularEvent>> {};
struct Sub_Ent_CmdAny_HitPerfect_Commands_MBeh : EventSubscription<RunCommands<AnyHit_PerfectEvent>> {};
struct Sub_Ent_CmdAny_HitMiss_Commands_MBeh : EventSubscription<RunCommands<AnyHit_MissEvent>> {};
struct Sub_Ent_CmdAny_GameWinBegin_Commands_MBeh : EventSubscription<RunCommands<CmdAnyGameWin_BeginEvent>> {};
struct Sub_Ent_CmdAny_GameWinBeginStand_MBeh : EventSubscription<RunCommands<AnyGameWin_BeginStandEvent>> {};
struct Sub_Ent_CmdAny_GameLoseBegin_Commands_MBeh : EventSubscription<RunCommands<CmdAnyGameLose_BeginEvent>> {};
struct Sub_Ent_CmdAny_GameContinueBegin_Commands_MBeh : EventSubscription<RunCommands<AnyGameContinue_BeginEvent>> {};
struct Sub_Ent_CmdAny_PlayerDied_Commands_MBeh : EventSubscription<RunCommands<AnyPlayerDiedEvent>> {};
struct Sub_Ent_CmdAny_PlayerReachedFirstEnemy_Commands_MBeh
    : EventSubscription<RunCommands<AnyPlayer_ReachedFirstEnemyEvent>> {};
// Stores as well as runs, unlike the plain RunCommands above, so its commands can use what the
// event carried.
struct Sub_Ent_CmdAny_EnemyDied_Commands_MBeh : EventSubscription<StoreAndRun<AnyEnemy_DiedEvent>> {};
// Answers one outcome only. To react to both success and failure takes two of these, with opposite
// values of _isSuccess.
struct Sub_Ent_CmdAny_EquipBuyResult_Commands_MBeh : EventSubscription<OnPurchaseResult> {};

// Any game entity.

// Provides the id of the enemy.
struct OnAnyFocus : RunCommands<AnyEnemy_FocusedEvent>, Stored<int> {
protected:
    // The id comes from the entity that the event concerns, not from the component.
    void Handle(GameEntity& enemy, const Component& focused) override;
};

// A value that lasts, so by default it is handled at subscribing and not just at the next change.
struct Sub_Ent_GameAny_EnemyCurPower_Commands_MBeh : StateSubscription<StoreAndRun<AnyEnemy_CurPowerEvent>> {};
struct Sub_Ent_GameAny_ScoreBest_Commands_MBeh : StateSubscription<StoreAndRun<AnyScore_BestEvent>> {};
// Treated as a moment: an enemy that was in focus before the subscription is not reported.
struct Sub_Ent_GameAny_EnemyFocused_Commands_MBeh : EventSubscription<OnAnyFocus> {};
struct Sub_Ent_GameAny_PlayerReachedEnemy_Commands_MBeh : EventSubscription<StoreAndRun<AnyPlayer_ReachedEnemyEvent>> {
};

// One game entity.

// Always handles the present state at once.
struct Sub_Ent_GameSelf_PlayerState_Commands_MBeh : EventSubscription<Listening<Player_StateEvent>> {
    Ref<ProviderGameEnt_Base_MBeh> _providerGameEnt;  // Optional; in place of the host's entity.
    // One list for each state except Undefined, which runs nothing. A list may stay empty for a
    // state that needs no answer.
    CommandList _commandsIntro, _commandsFall, _commandsPreAttack, _commandsHit, _commandsLoose, _commandsSuperHit,
        _commandsStand;
    FIELDS(_providerGameEnt, _commandsIntro, _commandsFall, _commandsPreAttack, _commandsHit, _commandsLoose,
           _commandsSuperHit, _commandsStand)

    void Sub(IEntity& iEnt) override;

protected:
    void Handle(GameEntity& entity, const Component& state) override;
};

struct OnHitPoints : RunCommands<HpEvent>, IProvider<float> {
    // Undefined is not a usable choice: Get throws for it.
    enum class ProvideSingle { Undefined, Hp, HpProgress };

    // Affects only what Get returns. Both numbers are stored at every change, whichever is chosen.
    ProvideSingle _provideMode = ProvideSingle::Hp;
    FIELDS(_provideMode, _commands)

    float Get() override;

    // Both numbers are 0 until the first event or catch-up has been handled, so a reader that
    // comes earlier sees 0 and not the real points.
    float Hp = 0;
    float HpProgress = 0;  // The fraction that is left.

protected:
    void Handle(GameEntity& entity, const Component& hp) override;
};

// Provides the death type, which is empty for an ordinary death.
template <class Tag>
struct OnDeath : RunCommands<Tag>, IStringProvider {
    // Has three kinds of answer: no value until a death has been handled, an empty text for a
    // death without a type, and otherwise the type.
    std::optional<std::string> DeadReason;

    std::optional<std::string> Get() override { return DeadReason; }

protected:
    // The type is read from the entity and not from the component, so it has to be set by the time
    // this runs. It is stored before the commands run, so that they can read it.
    void Handle(GameEntity& entity, const typename Tag::Component& dead) override {
        DeadReason = entity.hasDead_Type() ? entity.dead_Type().Value : "";
        RunCommands<Tag>::Handle(entity, dead);
    }
};

// Stores the damage also when it runs nothing.
struct OnDamage : UnlessDead<RunCommands<Hp_DamageTake_ThisFrameEvent>>, Stored<float> {
protected:
    void Handle(GameEntity& entity, const Component& damage) override;
};

// Catches up by default, so a health display is right before the first hit.
struct Sub_Ent_GameSelf_Hp_Commands_MBeh : StateSubscription<OnHitPoints> {};
struct Sub_Ent_GameSelf_Power_Commands_MBeh : StateSubscription<StoreAndRun<PowerEvent>> {};
struct Sub_Ent_GameSelf_BossHandsStepI_MBeh : StateSubscription<StoreAndRun<BossHands_StepIEvent>> {};
// This subscription and the next three can name another entity, for a host whose own entity does
// not hold the value.
struct Sub_Ent_GameSelf_LevelCurI_Commands_MBeh : RedirectedSubscription<StoreAndRun<Level_CurIEvent>> {};
struct Sub_Ent_GameSelf_Player_ViewRes_Commands_MBeh : RedirectedSubscription<StoreAndRun<Player_ViewResEvent>> {};
struct Sub_Ent_GameSelf_ViewResId_MBeh : RedirectedSubscription<StoreAndRun<View_ResIdEvent>> {};
struct Sub_Ent_GameSelf_EquipVisualLevelI_Commands_MBeh : RedirectedSubscription<StoreAndRun<Equip_VisualLevelIEvent>> {
};
struct Sub_Ent_GameSelf_Visible_Commands_MBeh : StateSubscription<StoreAndRun<VisibleEvent>> {};
struct Sub_Ent_GameSelf_StatePerfect_Commands_MBeh : StateSubscription<ChooseCommands<State_PerfectEvent>> {};
struct Sub_Ent_GameSelf_StateShaky_Commands_MBeh : StateSubscription<ChooseCommands<State_ShakyEvent>> {};
struct Sub_Ent_GameSelf_Coins_Commands_MBeh : StateSubscription<StoreAndRun<GameCoinsEvent>> {};
struct Sub_Ent_GameSelf_Score_Commands_MBeh : StateSubscription<StoreAndRun<ScoreEvent>> {};
struct Sub_Ent_GameSelf_Size_Commands_MBeh : StateSubscription<StoreAndRun<SizeEvent>> {};
struct Sub_Ent_GameSelf_Dead_Commands_MBeh : StateSubscription<OnDeath<DeadEvent>> {};
// Also reads the type from the entity when it handles the event, so the text is empty if the type
// has been taken off by then.
struct Sub_Ent_GameSelf_DeadRemoved_Commands_MBeh : StateSubscription<OnDeath<DeadRemovedEvent>> {};
// Unlike the subscription for any enemy, this one is for a single entity and by default also
// answers a focus that is already there.
struct Sub_Ent_GameSelf_EnemyFocused_Commands_MBeh : StateSubscription<RunCommands<Enemy_FocusedEvent>> {};
struct Sub_Ent_GameSelf_DamageGiveTrigger_Commands_MBeh
    : StateSubscription<UnlessDead<RunCommands<Hp_DamageGive_TriggerEvent>>> {};
struct Sub_Ent_GameSelf_DamageTakeThisFrame_Commands_MBeh : StateSubscription<OnDamage> {};

// Game state and settings.

struct Sub_Ent_GameStateAny_AdRewardAvailable_MBeh : StateSubscription<ChooseCommands<AnyAd_Reward_AvailableEvent>> {};
struct Sub_Ent_GameStateAny_AdInterReady_MBeh : StateSubscription<ChooseCommands<AnyAd_Inter_ReadyEvent>> {};
// CfCmd_ChromaKey_Toggle flips this flag, so each of its runs brings the opposite value.
struct Sub_Ent_GameStateAny_DevMenuChromaKey_MBeh : StateSubscription<ChooseCommands<AnyDevMenu_ChromaKeyEvent>> {};
// CfCmd_SetCoins adds this number to the balance, so a label that it fills goes out of date when
// either of them changes. Keeping it current takes this subscription and the one for the player's
// coins.
struct Sub_Ent_GameStateAny_CoinsCollectedInThisLevel_Commands_MBeh
    : StateSubscription<StoreAndRun<AnyCoins_CollectedInThisLevelEvent>> {};
struct Sub_Ent_GameStateAny_UnlockedHelmets_MBeh : StateSubscription<StoreAndRun<AnyUnlockedHelmetsEvent>> {};
struct Sub_Ent_GameStateAny_EnemySize_Commands_MBeh : StateSubscription<StoreAndRun<AnyEnemy_SizeEvent>> {};
struct Sub_Ent_GameStateAny_Lang_Commands_MBeh : StateSubscription<StoreAndRun<AnyLangEvent>> {};
// CfCmd_Settings_Base does not write a switch that is already as asked, so such a command causes
// no run here or in the two below.
struct Sub_Ent_SettingsAny_MusicOn_Commands_MBeh : StateSubscription<ChooseCommands<AnyMusicOnEvent>> {};
struct Sub_Ent_SettingsAny_SoundOn_Commands_MBeh : StateSubscription<ChooseCommands<AnySoundOnEvent>> {};
struct Sub_Ent_SettingsAny_VibrateOn_Commands_MBeh : StateSubscription<ChooseCommands<AnyVibrateOnEvent>> {};
