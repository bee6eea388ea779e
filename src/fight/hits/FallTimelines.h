// The hero's timelines in Fall mode act on his present look, the current enemy and the cameras, none of which exist
// when content is written. These commands point the tracks at them.
#pragma once

#include "base/wiring/Commands.h"
#include "platform/animation/Timeline.h"
#include "schema/Contexts.h"

template <class Command>
struct CfCmd_Prepare_Base : CfCmd_Game_Base {
    Ref<TimelineDirector> _director;
    FIELDS(_director)

    void Run(Contexts& contexts) override { Command::Prepare(contexts, _director); }
};

// The swing of a dash. The minotaur has a track of his own.
struct CfCmd_Prepare_HitRegular_Fall : CfCmd_Prepare_Base<CfCmd_Prepare_HitRegular_Fall> {
    static void Prepare(Contexts& contexts, Ref<TimelineDirector> director);
};
struct CfCmd_Prepare_HitRegular_Fall_MBeh : CfCmd_Base_T_MBeh<CfCmd_Prepare_HitRegular_Fall> {};

// The long dash is seen through the camera "Perfect" and then through the enemy's own.
struct CfCmd_Prepare_CamPerfectFall_Long : CfCmd_Prepare_Base<CfCmd_Prepare_CamPerfectFall_Long> {
    static void Prepare(Contexts& contexts, Ref<TimelineDirector> director);
};
struct CfCmd_Prepare_CamPerfectFall_Long_MBeh : CfCmd_Base_T_MBeh<CfCmd_Prepare_CamPerfectFall_Long> {};

// The way back from the enemy to the return point.
struct CfCmd_Prepare_HitReturn_Fall : CfCmd_Prepare_Base<CfCmd_Prepare_HitReturn_Fall> {
    static void Prepare(Contexts& contexts, Ref<TimelineDirector> director);
};
struct CfCmd_Prepare_HitReturn_Fall_MBeh : CfCmd_Base_T_MBeh<CfCmd_Prepare_HitReturn_Fall> {};

// The same with two tracks, named the other way round than the swing's: "Player_Anim" is the minotaur's.
struct CfCmd_Prepare_HitReturn_PreAttack : CfCmd_Prepare_Base<CfCmd_Prepare_HitReturn_PreAttack> {
    static void Prepare(Contexts& contexts, Ref<TimelineDirector> director);
};
struct CfCmd_Prepare_HitReturn_PreAttack_MBeh : CfCmd_Base_T_MBeh<CfCmd_Prepare_HitReturn_PreAttack> {};
