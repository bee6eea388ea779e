// The commands through which the arena's timelines play the mega-boss's turn:
//
// 1. The intro ends by giving the player the turn.
// 2. The attack stops time for the dodge, and the player's tap decides whether he should die.
// 3. The blow kills him, or the attack ends by giving the turn back.
#pragma once

#include <string>

#include "base/gameplay/EnemyViews.h"
#include "base/wiring/Commands.h"
#include "platform/animation/Timeline.h"

struct CfCmd_MegaBoss_Base : CfCmd_Game_Base {
    Ref<MegaBoss_MBeh> _megaBoss;
    FIELDS(_megaBoss)
};

struct CfCmd_MegaBoss_SetPlayerShouldDie : CfCmd_MegaBoss_Base {
    bool _value = false;
    FIELDS(_megaBoss, _value)

    void Run(Contexts&) override { _megaBoss->PlayerShouldDie = _value; }
};
struct CfCmd_MegaBoss_SetPlayerShouldDie_MBeh : CfCmd_Base_T_MBeh<CfCmd_MegaBoss_SetPlayerShouldDie> {};

struct CfCmd_MegaBoss_SwitchPlayerShouldDie : CfCmd_MegaBoss_Base {
    Ref<CfCmd_Base_MBeh> _commandsTrue;
    Ref<CfCmd_Base_MBeh> _commandsFalse;
    FIELDS(_megaBoss, _commandsTrue, _commandsFalse)

    void Run(Contexts&) override {
        CfCmd_Extensions::RunIfSet(_megaBoss->PlayerShouldDie ? _commandsTrue : _commandsFalse);
    }
};
struct CfCmd_MegaBoss_SwitchPlayerShouldDie_MBeh : CfCmd_Base_T_MBeh<CfCmd_MegaBoss_SwitchPlayerShouldDie> {};

// Offers the dodge, in the next frame. An attack that answers a miss leaves the turn with the player, and offers none.
struct CfCmd_MegaBoss_Timeline_BattleBegin : CfCmd_MegaBoss_Base {
    void Run(Contexts& contexts) override;
};
struct CfCmd_MegaBoss_Timeline_BattleBegin_MBeh : CfCmd_Base_T_MBeh<CfCmd_MegaBoss_Timeline_BattleBegin> {};

// Gives the player the turn, in the next frame, unless the attack kills him.
struct CfCmd_MegaBoss_Timeline_SwitchTurn_BattleBegin : CfCmd_MegaBoss_Base {
    void Run(Contexts& contexts) override;
};
struct CfCmd_MegaBoss_Timeline_SwitchTurn_BattleBegin_MBeh
    : CfCmd_Base_T_MBeh<CfCmd_MegaBoss_Timeline_SwitchTurn_BattleBegin> {};

struct CfCmd_MegaBoss_Timeline_CheckPlayerDead : CfCmd_MegaBoss_Base {
    void Run(Contexts& contexts) override;
};
struct CfCmd_MegaBoss_Timeline_CheckPlayerDead_MBeh : CfCmd_Base_T_MBeh<CfCmd_MegaBoss_Timeline_CheckPlayerDead> {};

// The next three point a timeline's tracks, named by the keys, at the hero and the camera.
struct CfCmd_MegaBoss_Timeline_Bind : CfCmd_Game_Base {
    Ref<TimelineDirector> _director;
    std::string _keyPlayerAnim;
    FIELDS(_director, _keyPlayerAnim)

    void Run(Contexts& contexts) override;
};
struct CfCmd_MegaBoss_Timeline_Bind_MBeh : CfCmd_Base_T_MBeh<CfCmd_MegaBoss_Timeline_Bind> {};

struct CfCmd_PrepareMegabossIntro : CfCmd_Game_Base {
    Ref<TimelineDirector> _director;
    Ref<SceneObject> _playerPos;  // The hero is put here.
    std::string _keyCam_Brain;
    std::string _keyCam_Move;
    std::string _keyPlayer_Move;
    std::string _keyPlayer_Anim;
    Ref<SceneObject> _vCamGameObj;
    FIELDS(_director, _playerPos, _keyCam_Brain, _keyCam_Move, _keyPlayer_Move, _keyPlayer_Anim, _vCamGameObj)

    void Run(Contexts& contexts) override;
};
struct CfCmd_PrepareMegabossIntro_MBeh : CfCmd_Base_T_MBeh<CfCmd_PrepareMegabossIntro> {};

struct CfCmd_PrepareMegabossWin : CfCmd_Game_Base {
    Ref<TimelineDirector> _director;
    std::string _keyPlayer_Anim;
    FIELDS(_director, _keyPlayer_Anim)

    void Run(Contexts& contexts) override;
};
struct CfCmd_PrepareMegabossWin_MBeh : CfCmd_Base_T_MBeh<CfCmd_PrepareMegabossWin> {};

struct CfCmd_Switch_GameState_Turn_Commands : CfCmd_Game_Base {
    Dict_Turn_CfCmd _commands;
    Ref<CfCmd_Base_MBeh> _defaultCommand;
    FIELDS(_commands, _defaultCommand)

    void Run(Contexts& contexts) override { _commands.Run(contexts.gameState.turn().Value, _defaultCommand); }
};
struct CfCmd_Switch_GameState_Turn_Commands_MBeh : CfCmd_Base_T_MBeh<CfCmd_Switch_GameState_Turn_Commands> {};

struct CfCmd_Switch_PlayerState_Commands : CfCmd_Game_Base {
    Dict_PlayerState_CfCmd _commands;
    Ref<CfCmd_Base_MBeh> _defaultCommand;
    FIELDS(_commands, _defaultCommand)

    void Run(Contexts& contexts) override;
};
struct CfCmd_Switch_PlayerState_Commands_MBeh : CfCmd_Base_T_MBeh<CfCmd_Switch_PlayerState_Commands> {};
