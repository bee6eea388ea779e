// Commands that tell the enemy panel of the moments of the fight.
#pragma once

#include "base/gameplay/EnemyPanel.h"
#include "base/wiring/Commands.h"

// For commands that need no contexts to run. Those that do derive from CfCmd_Game_Base and so hold
// the panel themselves.
struct CfCmd_EnemyInfo_Base : CfCmd_Base {
    Ref<EnemyInfo_MBeh> _enemyInfo;
    FIELDS(_enemyInfo)
};

struct CfCmd_EnemyInfo_EnemyChanged : CfCmd_Game_Base {
    Ref<EnemyInfo_MBeh> _enemyInfo;
    // Asked for the id at each run, so the panel gets the enemy of that moment and not one fixed
    // at set-up.
    Ref<IProvider<int>> _enemyIdGamEntProvider;  // The enemy just reached, or -1.
    FIELDS(_enemyInfo, _enemyIdGamEntProvider)

    void Run(Contexts& contexts) override { _enemyInfo->OnPlayerReachedEnemy(contexts, _enemyIdGamEntProvider->Get()); }
};
struct CfCmd_EnemyInfo_EnemyChanged_MBeh : CfCmd_Base_T_MBeh<CfCmd_EnemyInfo_EnemyChanged> {};

struct CfCmd_EnemyInfo_Enemy_Died : CfCmd_EnemyInfo_Base {
    // Gives the id of the dead enemy, again read only when the command runs.
    Ref<IProvider<int>> _idProvider_MBeh;
    // Names the inherited panel together with the command's own provider.
    FIELDS(_enemyInfo, _idProvider_MBeh)

    void Run() override { _enemyInfo->OnEnemy_Died(_idProvider_MBeh->Get()); }
};
struct CfCmd_EnemyInfo_Enemy_Died_MBeh : CfCmd_Base_T_MBeh<CfCmd_EnemyInfo_Enemy_Died> {};

struct CfCmd_EnemyInfo_OnContinueBegin : CfCmd_Game_Base {
    Ref<EnemyInfo_MBeh> _enemyInfo;
    FIELDS(_enemyInfo)

    void Run(Contexts& contexts) override { _enemyInfo->OnContinueBegin(contexts); }
};
struct CfCmd_EnemyInfo_OnContinueBegin_MBeh : CfCmd_Base_T_MBeh<CfCmd_EnemyInfo_OnContinueBegin> {};

// Adds no fields, so the panel listed in the base is all it needs.
struct CfCmd_EnemyInfo_OnPlayerDied : CfCmd_EnemyInfo_Base {
    void Run() override { _enemyInfo->OnPlayer_Died(); }
};
struct CfCmd_EnemyInfo_OnPlayerDied_MBeh : CfCmd_Base_T_MBeh<CfCmd_EnemyInfo_OnPlayerDied> {};
