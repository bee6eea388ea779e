// What a tap does to a falling hero. A regular hit is one dash and back. A perfect hit is a series of harder dashes
// which, if it kills, carries on in one long dash into the next enemy. A miss drops him onto the enemy, and he dies.
#pragma once

#include <string>

#include "platform/tween/Tween.h"
#include "schema/SystemBases.h"

namespace Utils {
// With isSlowdownOnPreAttack, time slows down afterwards if the enemy would survive another such dash.
Sequence Append_HitRegular_Fall(Sequence sequence, Contexts& contexts, GameEntity& hero, GameEntity& enemy,
                                float damage, bool isSlowdownOnPreAttack, const std::string& hitSoundId);

// At the current enemy, with the end check. A long dash has a camera of its own.
Sequence Append_HitPerfect_Fall(Sequence sequence, Contexts& contexts, GameEntity& hero, float damage, bool isLong,
                                const std::string& startSoundId);

// The hero falls on to the next enemy, or the bar swings again for this one.
Sequence Append_Check_EnemyDead_Fall(Sequence sequence, Contexts& contexts, GameEntity& hero);
}  // namespace Utils

// All three act on the current hero and enemy, whichever the command names.
struct OnHit_Regular_Fall_System : ReactTo<CmdEntity, Hit_RegularComponent> {
    using ReactTo::ReactTo;
    void Execute(Batch<CmdEntity> hits) override;
};

struct OnHit_Perfect_Fall_System : ReactTo<CmdEntity, Hit_PerfectComponent> {
    using ReactTo::ReactTo;
    void Execute(Batch<CmdEntity> hits) override;
};

struct OnHit_Miss_Fall_System : ReactTo<CmdEntity, Hit_MissComponent> {
    using ReactTo::ReactTo;
    void Execute(Batch<CmdEntity> hits) override;
};
