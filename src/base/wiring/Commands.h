// Commands are the verbs of content: a button, a subscription or a timeline runs a list of them. A command is written
// as a plain record, and put on objects through a one-line wrapper:
//
//     struct CfCmd_Hide : CfCmd_Base {
//         Ref<SceneObject> _target;
//         FIELDS(_target)
//
//         void Run() override { _target->SetActive(false); }
//     };
//     struct CfCmd_Hide_MBeh : CfCmd_Base_T_MBeh<CfCmd_Hide> {};
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "schema/ValueTypes.h"

class Contexts;

struct ICommandRun {
    virtual ~ICommandRun() = default;
    virtual void Run() = 0;
};

class CfCmd_Base : public ICommandRun {
public:
    // The wrapper that holds this command; null for one made in code.
    [[nodiscard]] Behaviour* host() const { return _host; }
    // A command that finishes its work later hands this to the scheduler. The command and its references then stay
    // usable even if its object is destroyed meanwhile.
    [[nodiscard]] Pin pin() const { return _host ? _host->pin() : Pin(); }

private:
    template <class T>
    friend struct CfCmd_Base_T_MBeh;

    Behaviour* _host = nullptr;  // Its owner, so never gone first.
};

// A command that reads or changes the game. Run from content it is handed the running game, so that it reaches the game
// in one way only and can be run on a game of its own as well.
class CfCmd_Game_Base : public CfCmd_Base {
public:
    virtual void Run(Contexts& contexts) = 0;

private:
    void Run() final;
};

// What commands refer to each other by. It runs whether or not its object is active.
struct CfCmd_Base_MBeh : Behaviour, ICommandRun {
    void Run() override = 0;
};

// Content writes the command's fields directly on the wrapper.
template <class T>
struct CfCmd_Base_T_MBeh : CfCmd_Base_MBeh {
    T _cmd;
    FIELDS(FieldsOf(_cmd))

    CfCmd_Base_T_MBeh() { static_cast<CfCmd_Base&>(_cmd)._host = this; }

    [[nodiscard]] T& Cmd() { return _cmd; }
    // Through the interface, which a command of the game hides behind its own overload.
    void Run() override { static_cast<ICommandRun&>(_cmd).Run(); }
};

using CommandList = std::vector<Ref<CfCmd_Base_MBeh>>;

namespace CfCmd_Extensions {
// In order, each to its end. An error ends the list, and an unset element is one.
void Run(const CommandList& commands);
// For a command that content may leave out. Unlike a test of the handle, this also runs one that is only pinned.
void RunIfSet(const Ref<CfCmd_Base_MBeh>& command);
}  // namespace CfCmd_Extensions

// The table of a switch command.
template <class K>
struct CommandTable : KvDict<K, Ref<CfCmd_Base_MBeh>> {
    // Runs the key's command or, for a key without a row, the default. Either may be unset.
    void Run(const K& key, const Ref<CfCmd_Base_MBeh>& defaultCommand) {
        const auto row = this->Dict().find(key);
        CfCmd_Extensions::RunIfSet(row == this->Dict().end() ? defaultCommand : row->second);
    }
};

using KV_Str_CfCmd = KV<std::string, Ref<CfCmd_Base_MBeh>>;
using KV_EquipGroup_CfCmd = KV<Equip_Group, Ref<CfCmd_Base_MBeh>>;
using KV_PlayerState_CfCmd = KV<PlayerState, Ref<CfCmd_Base_MBeh>>;
using KV_Turn_CfCmd = KV<Turn, Ref<CfCmd_Base_MBeh>>;

using Dict_Str_CfCmd = CommandTable<std::string>;
using Dict_EquipGroup_CfCmd = CommandTable<Equip_Group>;
using Dict_PlayerState_CfCmd = CommandTable<PlayerState>;
using Dict_Turn_CfCmd = CommandTable<Turn>;

// A behaviour that a command can ask to bring what it shows up to date.
struct IRefresh2 {
    virtual ~IRefresh2() = default;
    virtual void Refresh(Contexts& contexts) = 0;
};
