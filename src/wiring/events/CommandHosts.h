// Behaviours that run commands or entity actions at a moment of the engine, of a view's life, or of an animation.
#pragma once

#include "base/wiring/Commands.h"
#include "base/wiring/EntityActions.h"
#include "base/wiring/Entries.h"
#include "base/wiring/Providers.h"
#include "platform/ui/Controls.h"
#include "schema/Contexts.h"

struct CommandHost : Behaviour {
    CommandList _commands;
    FIELDS(_commands)

protected:
    void RunCommands() const { CfCmd_Extensions::Run(_commands); }
};

class OnAwake_Commands_MBeh : public CommandHost {
    void OnCreate() override { RunCommands(); }
};

class OnStart_Commands_MBeh : public CommandHost {
    void OnStart() override { RunCommands(); }
};

class OnEnable_Commands_MBeh : public CommandHost {
    void OnEnable() override { RunCommands(); }
};

class OnDisable_Commands_MBeh : public CommandHost {
    void OnDisable() override { RunCommands(); }
};

struct OnManual_Commands_MBeh : CommandHost {
    void OnManual() { RunCommands(); }
};

struct Button_Commands_MBeh : CommandHost {
    Ref<ui::Button> _button;
    FIELDS(_button, _commands)

    void OnButton() { RunCommands(); }

private:
    void OnStart() override {
        _button->onClick.Add(this, [this] { OnButton(); });
    }
};

// Provides the text of the last animation event. A look that is loaded later hands its events on to a delegate that
// knows what to do with them; a chain of delegates must not lead back to itself.
struct OnAnimEvent_String_Commands_MBeh : CommandHost, IStringProvider {
    std::string _value;
    Ref<OnAnimEvent_String_Commands_MBeh> _delegate;
    FIELDS(_value, _commands, _delegate)

    void OnAnimEvent(const std::string& value) {
        _value = value;
        if (_delegate) _delegate->OnAnimEvent(_value);
        RunCommands();
    }
    void Run() { OnAnimEvent(_value); }
    std::optional<std::string> Get() override { return _value; }
};

struct OnEnt_PreAfterLink_Commands_MBeh : CommandHost, IPreAfterLink {
    void PreAfterLink(Contexts&, GameEntity&) override { RunCommands(); }
};

struct OnEnt_AfterLink_Commands_MBeh : CommandHost, IAfterLink {
    void AfterLink(Contexts&, GameEntity&) override { RunCommands(); }
};

struct OnEnt_BeforeUnlink_Commands_MBeh : CommandHost, IBeforeUnlink {
    void BeforeUnlink(Contexts&, GameEntity&) override { RunCommands(); }
};

struct ActionHost : GameBehaviour {
    EntActionList _entActions;
    FIELDS(_entActions)

protected:
    void RunActions(Contexts& contexts, GameEntity& entity) const {
        EntityActionExtensions::Run(_entActions, contexts, entity);
    }
};

struct OnPreAfterLink_EntActions_MBeh : ActionHost, IPreAfterLink {
    void PreAfterLink(Contexts& contexts, GameEntity& entity) override { RunActions(contexts, entity); }
};

struct AfterLink_EntActions_MBeh : ActionHost, IAfterLink {
    void AfterLink(Contexts& contexts, GameEntity& entity) override { RunActions(contexts, entity); }
};

struct OnBeforeUnlink_EntActions_MBeh : ActionHost, IBeforeUnlink {
    void BeforeUnlink(Contexts& contexts, GameEntity& entity) override { RunActions(contexts, entity); }
};

// For trying out actions by hand.
struct OnEditorButton_EntActions_MBeh : ActionHost {
    Ref<ProviderGameEnt_Base_MBeh> _entProvider;
    FIELDS(_entProvider, _entActions)

    void Run() { RunActions(RunningGame(), RequireEntity(*_entProvider)); }
};
