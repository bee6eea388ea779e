// The one place where commands are made. A command made during a pass is gone at its end, so only later systems see
// it; one made between passes lives through the whole next pass.
#pragma once

#include "ecs/Contexts.h"

// Has no fields of its own: what it changes lives in the Contexts given to each call, so one
// instance can serve them all. The returned reference lets the caller add components to the new
// command at once. Don't store it, since the entity does not outlast the pass that handles it.
class CmdEntService : public Object, public ICmdEntService {
public:
    CmdEntity& Collision(Contexts& contexts, int selfId, int otherId) override;
    CmdEntity& GameOver_Check(Contexts& contexts) override;
    CmdEntity& PlayerDied(Contexts& contexts, const std::string& reason) override;
    CmdEntity& GamePurgeCmd(Contexts& contexts) override;
    CmdEntity& Scene_Unload(Contexts& contexts, const std::string& sceneName) override;
    CmdEntity& LevelCleaned(Contexts& contexts) override;
    CmdEntity& ShouldLoadMapSection(Contexts& contexts) override;
    CmdEntity& MapSection_IdLoaded(Contexts& contexts, int id_GameEnt_Pivot) override;
    CmdEntity& Mouse_DragEnd(Contexts& contexts) override;
    CmdEntity& ScoreDiff(Contexts& contexts, int score) override;
    CmdEntity& BuyCharCmd(Contexts& contexts) override;
    CmdEntity& BoughtCharIEvnt(Contexts& contexts, int index) override;
    // Also plays a sound, so the caller need not issue one.
    CmdEntity& NoMoneyEvnt(Contexts& contexts, int amount) override;
    // From here to GameLose_End the methods come in Begin and End pairs. Apart from GameStart,
    // each pair raises and lowers a running flag, and an End left out leaves that flag up.
    CmdEntity& GameRestore_Begin(Contexts& contexts) override;
    CmdEntity& GameRestore_End(Contexts& contexts) override;
    CmdEntity& GameStart_Begin(Contexts& contexts) override;
    CmdEntity& GameStart_End(Contexts& contexts) override;
    CmdEntity& GameRestart_Begin(Contexts& contexts) override;
    CmdEntity& GameRestart_End(Contexts& contexts) override;
    CmdEntity& GameContinue_Begin(Contexts& contexts) override;
    CmdEntity& GameContinue_End(Contexts& contexts) override;
    // Also makes play inactive and stores the result, as GameLose_Begin does, so the caller should
    // set neither.
    CmdEntity& GameWin_Begin(Contexts& contexts) override;
    CmdEntity& GameWin_End(Contexts& contexts) override;
    CmdEntity& GameLose_Begin(Contexts& contexts) override;
    CmdEntity& GameLose_End(Contexts& contexts) override;
    CmdEntity& GameWin_BeginStand(Contexts& contexts) override;
    CmdEntity& Cam_Target_Refresh(Contexts& contexts) override;
    CmdEntity& Hp_Damage(Contexts& contexts, int id_GameEnt_Giver, int id_GameEnt_Taker, float value) override;
    CmdEntity& GameSession_Begin(Contexts& contexts, int id_GameEnt) override;
    CmdEntity& GameSession_End(Contexts& contexts, int id_GameEnt) override;
    // IPreEntService offers this call and the two sound calls below with the same parameters, for
    // code that runs where a command would be gone too soon.
    CmdEntity& Coins_Collected(Contexts& contexts, int coins, int id_GameEnt) override;
    CmdEntity& Audio_Ui_PlaySoundId(Contexts& contexts, const std::string& soundId) override;
    CmdEntity& Audio_Ui_StopSoundId(Contexts& contexts, const std::string& soundId) override;
    CmdEntity& Level_Progress01_Refresh(Contexts& contexts) override;
    CmdEntity& Input_Player_TouchDown(Contexts& contexts) override;
    CmdEntity& Player_ReachedFirstEnemy(Contexts& contexts) override;
    CmdEntity& Enemy_Died(Contexts& contexts, int id_GameEnt) override;
    CmdEntity& Enemy_BattleBegin(Contexts& contexts) override;
    // The three Hit methods take the value before the ids, while Hp_Damage takes it after them.
    CmdEntity& Hit_Regular(Contexts& contexts, float value, int id_GameEnt_Giver, int id_GameEnt_Taker) override;
    CmdEntity& Hit_Perfect(Contexts& contexts, float value, int id_GameEnt_Giver, int id_GameEnt_Taker) override;
    CmdEntity& Hit_Miss(Contexts& contexts, float value, int id_GameEnt_Giver, int id_GameEnt_Taker) override;
    CmdEntity& Achieve_Claim(Contexts& contexts, int id_AchieveEnt) override;
    CmdEntity& Equip_Buy(Contexts& contexts, Equip_Group equipGroup) override;
    CmdEntity& Equip_Buy_Result(Contexts& contexts, Equip_Group equipGroup, bool isSuccess) override;
    // The one method here not marked override, so the compiler does not check it against
    // ICmdEntService. Call it through this class.
    CmdEntity& StartPlayer(Contexts& contexts);
};
