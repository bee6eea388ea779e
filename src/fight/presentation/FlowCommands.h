// Commands through which timelines, views and buttons move the game on. Most act a moment later, in game time: an
// entity command that a listener issued at once would be destroyed before any system saw it. Those that belong to a
// fight, a win or a death are dropped if the game session ends meanwhile.
#pragma once

#include <string>

#include "base/wiring/Commands.h"
#include "base/wiring/Providers.h"
#include "schema/Contexts.h"

struct CfCmd_Ent_Base : CfCmd_Base {
    Ref<ProviderGameEnt_Base_MBeh> _providerEnt;
    FIELDS(_providerEnt)
};

struct CfCmd_Ent_Destroy : CfCmd_Ent_Base {
    void Run() override { RequireEntity(*_providerEnt).isDestroy(true); }
};
struct CfCmd_Ent_Destroy_MBeh : CfCmd_Base_T_MBeh<CfCmd_Ent_Destroy> {};

struct CfCmd_Ent_StaticPlayer_ReplacePlayerState : CfCmd_Game_Base {
    PlayerState _playerState = PlayerState::Undefined;
    bool _replaceSame = false;  // Announces the state even if the hero is in it already.
    FIELDS(_playerState, _replaceSame)

    void Run(Contexts& contexts) override;
};
struct CfCmd_Ent_StaticPlayer_ReplacePlayerState_MBeh : CfCmd_Base_T_MBeh<CfCmd_Ent_StaticPlayer_ReplacePlayerState> {};

// At once, and announced only if it is a change.
struct CfCmd_GameActive : CfCmd_Game_Base {
    bool _value = false;
    FIELDS(_value)

    void Run(Contexts& contexts) override;
};
struct CfCmd_GameActive_MBeh : CfCmd_Base_T_MBeh<CfCmd_GameActive> {};

struct CfCmd_Game_PlayerEnt_Dead : CfCmd_Game_Base {
    bool _value = false;
    FIELDS(_value)

    void Run(Contexts& contexts) override;
};
struct CfCmd_Game_PlayerEnt_Dead_MBeh : CfCmd_Base_T_MBeh<CfCmd_Game_PlayerEnt_Dead> {};

// At once.
struct CfCmd_Service_Cmd_GameStartBegin : CfCmd_Game_Base {
    void Run(Contexts& contexts) override { contexts.Services.CmdEnt->GameStart_Begin(contexts); }
};
struct CfCmd_Service_Cmd_GameStartBegin_MBeh : CfCmd_Base_T_MBeh<CfCmd_Service_Cmd_GameStartBegin> {};

struct CfCmd_Service_Cmd_EnemyBattleBegin : CfCmd_Game_Base {
    void Run(Contexts& contexts) override;
};
struct CfCmd_Service_Cmd_EnemyBattleBegin_MBeh : CfCmd_Base_T_MBeh<CfCmd_Service_Cmd_EnemyBattleBegin> {};

struct CfCmd_Service_Cmd_GameWinBegin : CfCmd_Game_Base {
    void Run(Contexts& contexts) override;
};
struct CfCmd_Service_Cmd_GameWinBegin_MBeh : CfCmd_Base_T_MBeh<CfCmd_Service_Cmd_GameWinBegin> {};

struct CfCmd_Service_Cmd_GameWinEnd : CfCmd_Game_Base {
    void Run(Contexts& contexts) override;
};
struct CfCmd_Service_Cmd_GameWinEnd_MBeh : CfCmd_Base_T_MBeh<CfCmd_Service_Cmd_GameWinEnd> {};

struct CfCmd_Service_Cmd_PlayerDied : CfCmd_Game_Base {
    std::string _reason;
    FIELDS(_reason)

    void Run(Contexts& contexts) override;
};
struct CfCmd_Service_Cmd_PlayerDied_MBeh : CfCmd_Base_T_MBeh<CfCmd_Service_Cmd_PlayerDied> {};
