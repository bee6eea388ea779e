// Turns a tap on the power bar into a hit command, and closes a boss's hands by one step for each tap.
#pragma once

#include "base/gameplay/EnemyViews.h"
#include "base/wiring/Commands.h"
#include "schema/SystemBases.h"

struct OnInputPlayerTouchDown_CalcHitResult_System : ReactTo<CmdEntity, Input_Player_TouchDownComponent> {
    using ReactTo::ReactTo;
    void Execute(Batch<CmdEntity> taps) override;
};

struct CfCmd_BossHands_OnStepI : CfCmd_Base {
    Ref<BossHands_MBeh> _bossHands;
    FIELDS(_bossHands)

    void Run() override { _bossHands->OnStepI(); }
};
struct CfCmd_BossHands_OnStepI_MBeh : CfCmd_Base_T_MBeh<CfCmd_BossHands_OnStepI> {};

struct CfCmd_BossHands_OnContinueBegin : CfCmd_Base {
    Ref<BossHands_MBeh> _bossHands;
    FIELDS(_bossHands)

    void Run() override { _bossHands->OnContinueBegin(); }
};
struct CfCmd_BossHands_OnContinueBegin_MBeh : CfCmd_Base_T_MBeh<CfCmd_BossHands_OnContinueBegin> {};
