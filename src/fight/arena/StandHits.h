// What a tap does to a hero who stands in the arena, before the mega-boss or its chest. A regular blow passes the turn
// to the mega-boss, a perfect one keeps it, and a miss lets it strike at once.
//
// The systems only set the hero's state; his animation runs one of the two commands when it is time to dash.
#pragma once

#include "base/wiring/Commands.h"
#include "platform/tween/Tween.h"
#include "schema/SystemBases.h"

namespace Utils {
// Refused on the mega-boss's turn.
Sequence Append_HitRegular_Stand(Sequence sequence, Contexts& contexts, GameEntity& hero, GameEntity& enemy,
                                 float damage);
// At the current enemy.
Sequence Append_HitPerfect_Stand(Sequence sequence, Contexts& contexts, GameEntity& hero, float damage);
// The next enemy comes, the mega-boss attacks, or the bar swings again.
Sequence Append_Check_EnemyDead_Stand(Sequence sequence, Contexts& contexts, GameEntity& hero);
}  // namespace Utils

// On the mega-boss's turn a tap is a dodge, which these three leave to the arena's wiring.
struct OnHit_Regular_Stand_System : ReactTo<CmdEntity, Hit_RegularComponent> {
    using ReactTo::ReactTo;
    void Execute(Batch<CmdEntity> hits) override;
};

struct OnHit_Perfect_Stand_System : ReactTo<CmdEntity, Hit_PerfectComponent> {
    using ReactTo::ReactTo;
    void Execute(Batch<CmdEntity> hits) override;
};

struct OnHit_Miss_Stand_System : ReactTo<CmdEntity, Hit_MissComponent> {
    using ReactTo::ReactTo;
    void Execute(Batch<CmdEntity> hits) override;
};

struct CfCmd_MegaBoss_PlayerHitRegular_Seq : CfCmd_Game_Base {
    void Run(Contexts& contexts) override;
};
struct CfCmd_MegaBoss_PlayerHitRegular_Seq_MBeh : CfCmd_Base_T_MBeh<CfCmd_MegaBoss_PlayerHitRegular_Seq> {};

struct CfCmd_MegaBoss_PlayerHitPerfect_Seq : CfCmd_Game_Base {
    void Run(Contexts& contexts) override;
};
struct CfCmd_MegaBoss_PlayerHitPerfect_Seq_MBeh : CfCmd_Base_T_MBeh<CfCmd_MegaBoss_PlayerHitPerfect_Seq> {};
