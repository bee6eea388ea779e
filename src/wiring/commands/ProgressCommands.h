// Commands that change what the player has and has reached: coins, unlocks, tutorials and levels. Most serve the
// developer menu.
#pragma once

#include <numeric>

#include "base/services/EngineBasics.h"
#include "base/wiring/Commands.h"
#include "fight/EntityLookups.h"
#include "fight/flow/Outcome.h"
#include "platform/core/Format.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/InputField.h"
#include "schema/Contexts.h"

// The balance never goes below 0.
struct CfCmd_Coins_Diff : CfCmd_Game_Base {
    int _diffCoins = 0;
    FIELDS(_diffCoins)

    void Run(Contexts& contexts) override {
        if (_diffCoins == 0) return;
        GameEntity& player = StaticPlayer(contexts);
        player.ReplaceCoins(std::max(0, Math::SaturatingAdd(player.coins().Value, _diffCoins)));
    }
};
struct CfCmd_Coins_Diff_MBeh : CfCmd_Base_T_MBeh<CfCmd_Coins_Diff> {};

struct CfCmd_Unlock_AllHelmets : CfCmd_Game_Base {
    void Run(Contexts& contexts) override {
        SharedList<int> helmets = MakeSharedList<int>();
        helmets->resize(contexts.Services.Equip->GetEquipInfos_Head().size());
        std::iota(helmets->begin(), helmets->end(), 0);
        contexts.gameState.ReplaceUnlockedHelmets(helmets);
    }
};
struct CfCmd_Unlock_AllHelmets_MBeh : CfCmd_Base_T_MBeh<CfCmd_Unlock_AllHelmets> {};

// Until the game is closed.
struct CfCmd_Unlock_AllCharacters : CfCmd_Game_Base {
    void Run(Contexts& contexts) override { contexts.Services.Config->Minotaur_OpenAtLevelI(0); }
};
struct CfCmd_Unlock_AllCharacters_MBeh : CfCmd_Base_T_MBeh<CfCmd_Unlock_AllCharacters> {};

struct CfCmd_TutFinished : CfCmd_Game_Base {
    bool _value = false;
    FIELDS(_value)

    void Run(Contexts& contexts) override { contexts.tut.isTutorFinishedComp(_value); }
};
struct CfCmd_TutFinished_MBeh : CfCmd_Base_T_MBeh<CfCmd_TutFinished> {};

struct CfCmd_Tut_Equip_Finish : CfCmd_Game_Base {
    void Run(Contexts& contexts) override { contexts.tut.isTut_Equip_Finished(true); }
};
struct CfCmd_Tut_Equip_Finish_MBeh : CfCmd_Base_T_MBeh<CfCmd_Tut_Equip_Finish> {};

struct CfCmd_ReloadLevelCur : CfCmd_Game_Base {
    void Run(Contexts& contexts) override { Utils::ReloadCurLevel(contexts); }
};
struct CfCmd_ReloadLevelCur_MBeh : CfCmd_Base_T_MBeh<CfCmd_ReloadLevelCur> {};

// The field holds a level's number, counted from 1. Anything else is ignored: the level is saved, and the game could
// not start again from one that does not exist.
struct CfCmd_GoToLevel : CfCmd_Game_Base {
    Ref<ui::InputField> _inputField;
    FIELDS(_inputField)

    void Run(Contexts& contexts) override {
        const std::optional<int> number = ParseInt(_inputField->text);
        if (!number || *number < 1) return;
        const int levelI = *number - 1;
        if (StaticPlayer(contexts).level_CurI().Value != levelI) Utils::GoToLevelI(contexts, levelI);
    }
};
struct CfCmd_GoToLevel_MBeh : CfCmd_Base_T_MBeh<CfCmd_GoToLevel> {};

struct CfCmd_ResetSaveDataAndQuit : CfCmd_Game_Base {
    void Run(Contexts& contexts) override {
        contexts.gameState.isResetSaveData(true);  // Or quitting would save everything again.
        Prefs::DeleteAll();
        Prefs::Flush();
        AppExtensions::QuitApp();
    }
};
struct CfCmd_ResetSaveDataAndQuit_MBeh : CfCmd_Base_T_MBeh<CfCmd_ResetSaveDataAndQuit> {};
