// Commands that decide when and which other commands run.
#pragma once

#include "base/wiring/Commands.h"
#include "base/wiring/Providers.h"
#include "platform/core/Log.h"
#include "platform/time/Scheduler.h"
#include "schema/Contexts.h"

// Each run waits on its own, and nothing cancels it, not even the end of its object.
struct CfCmd_Delay : CfCmd_Base {
    float _delaySec = 0;
    bool _isUnscaledTime = false;
    CommandList _commands;
    FIELDS(_delaySec, _isUnscaledTime, _commands)

    void Run() override {
        // The commands are read through this when the wait ends, not copied at the start, so the
        // command has to stay alive; pin() is handed over for that.
        const auto run = [this] { CfCmd_Extensions::Run(_commands); };
        // Zero or a negative delay runs the commands inside this call, before Run returns, and not
        // a moment later.
        if (_delaySec <= 0) return run();
        // Overlapping runs all fire: with a delay of 3 seconds, runs at 0 and 1 second act at 3
        // and 4.
        Scheduler::CallDelayed(_delaySec, run, RealTimeIf(_isUnscaledTime), pin());
    }
};
struct CfCmd_Delay_MBeh : CfCmd_Base_T_MBeh<CfCmd_Delay> {};

struct CfCmd_CompareOp_Int32_Commands : CfCmd_Base {
    Ref<IProvider<int>> _a;
    CompareOp _op = CompareOp::Undefined;
    Ref<IProvider<int>> _b;
    CommandList _commandsTrue;
    CommandList _commandsFalse;
    FIELDS(_a, _op, _b, _commandsTrue, _commandsFalse)

    void Run() override {
        // Both providers are asked once, before any command runs, so commands that change the
        // numbers can't affect which list was picked. Just one of the two lists runs.
        const int a = _a->Get();
        const int b = _b->Get();
        CfCmd_Extensions::Run(CompareOpExtensions::Evaluate(_op, a, b) ? _commandsTrue : _commandsFalse);
    }
};
struct CfCmd_CompareOp_Int32_Commands_MBeh : CfCmd_Base_T_MBeh<CfCmd_CompareOp_Int32_Commands> {};

// Whether the player has come far enough to play as the minotaur.
struct CfCmd_MinotaurAvailable_Commands : CfCmd_Game_Base {
    CommandList _commandsTrue;
    CommandList _commandsFalse;
    FIELDS(_commandsTrue, _commandsFalse)

    void Run(Contexts& contexts) override {
        const ::Services& services = contexts.Services;
        // The threshold itself counts as open: with 5 configured, 4 gives the false list and 5 the
        // true one. Both numbers must count levels from the same start.
        const bool isOpen = services.Helper->GetLevelCurI(contexts) >= services.Config->Minotaur_OpenAtLevelI();
        CfCmd_Extensions::Run(isOpen ? _commandsTrue : _commandsFalse);
    }
};
struct CfCmd_MinotaurAvailable_Commands_MBeh : CfCmd_Base_T_MBeh<CfCmd_MinotaurAvailable_Commands> {};

struct CfCmd_Switch_String_Commands : CfCmd_Base {
    Ref<IStringProvider> _stringProvider;
    Ref<CfCmd_Base_MBeh> _defaultCommand;
    Ref<CfCmd_Base_MBeh> _nullCommand;  // For no text at all; the empty text is a key like any other.
    Dict_Str_CfCmd _commands;
    FIELDS(_stringProvider, _defaultCommand, _nullCommand, _commands)

    void Run() override {
        const std::optional<std::string> key = _stringProvider->Get();
        // Without a text, _commands isn't consulted, so _defaultCommand doesn't run either.
        // _nullCommand may be left unset, hence RunIfSet.
        key ? _commands.Run(*key, _defaultCommand) : CfCmd_Extensions::RunIfSet(_nullCommand);
    }
};
struct CfCmd_Switch_String_Commands_MBeh : CfCmd_Base_T_MBeh<CfCmd_Switch_String_Commands> {};

// Picks a command by equipment group, from the provider if one is set and otherwise from
// _equipGroup. There is no branch for a missing key as in the string switch, because a group
// always has a value; Undefined is passed on like the others.
struct CfCmd_Switch_EquipGroup : CfCmd_Base {
    Equip_Group _equipGroup = Equip_Group::Undefined;
    Ref<IProvider<Equip_Group>> _equipGroup_ProviderOverride;
    Ref<CfCmd_Base_MBeh> _defaultCommand;
    Dict_EquipGroup_CfCmd _commands;
    FIELDS(_equipGroup, _equipGroup_ProviderOverride, _defaultCommand, _commands)

    void Run() override { _commands.Run(ProvidedOr(_equipGroup_ProviderOverride, _equipGroup), _defaultCommand); }
};
struct CfCmd_Switch_EquipGroup_MBeh : CfCmd_Base_T_MBeh<CfCmd_Switch_EquipGroup> {};

struct CfCmd_Refresh : CfCmd_Game_Base {
    std::vector<Ref<IRefresh2>> _refreshes;
    FIELDS(_refreshes)

    void Run(Contexts& contexts) override {
        // Targets are refreshed in list order, so one that reads what another refreshes has to
        // stand after it.
        for (const Ref<IRefresh2>& target : _refreshes) target->Refresh(contexts);
    }
};
struct CfCmd_Refresh_MBeh : CfCmd_Base_T_MBeh<CfCmd_Refresh> {};

struct CfCmd_DebugLog : CfCmd_Base {
    std::string _msg;
    bool _isError = false;
    FIELDS(_msg, _isError)

    void Run() override { _isError ? Log::Error(_msg) : Log::Info(_msg); }
};
struct CfCmd_DebugLog_MBeh : CfCmd_Base_T_MBeh<CfCmd_DebugLog> {};
