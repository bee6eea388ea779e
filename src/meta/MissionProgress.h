// Achievements, which the player knows as missions. Each goes one way: open, complete, claimed.
#pragma once

#include "schema/SystemBases.h"

// Makes the achievements at start and loads their states and the kill counters; saves both with the game.
class Achieve_Init_System : public PlainSystem {
public:
    explicit Achieve_Init_System(Contexts& contexts);

    void Initialize() override;

private:
    void OnWritePrefs(Contexts& contexts) const;

    Group<AchieveEntity>& _achieveSaveGroup;
};

// Completes the open achievements whose Condition holds for a Counter that has changed, or was set at start-up.
template <class Condition, class E, class Counter, class... Also>
class AchieveCompleteSystem : public ReactTo<E, Counter, Also...> {
public:
    explicit AchieveCompleteSystem(Contexts& contexts)
        : ReactTo<E, Counter, Also...>(contexts),
          _open(contexts.achieve.GetGroup(AchieveMatcher::Of<Condition>().NoneOf(AchieveMatcher::Achieve_Complete()))) {
    }

private:
    void Execute(Batch<E> holders) override {
        for (const E& holder : holders) {
            for (AchieveEntity& achievement : _open) {
                if (Holds(achievement.Get<Condition>(), holder)) achievement.isAchieve_Complete(true);
            }
        }
    }

    static bool Holds(const Condition& condition, const E& holder) {
        if constexpr (requires { condition.EquipGroup; }) {
            if (condition.EquipGroup != holder.equip_Group().Value) return false;
        }
        return CompareOpExtensions::Evaluate(condition.CompareOp, holder.template Get<Counter>().Value,
                                             condition.ValueB);
    }

    Group<AchieveEntity>& _open;
};

using OnLevelI_AchieveComplete_System =
    AchieveCompleteSystem<Achieve_OnLevelIComponent, GameEntity, Level_CurIComponent, StaticPlayerComponent>;
using OnEquipLevelI_AchieveComplete_System =
    AchieveCompleteSystem<Achieve_OnEquipLevelIComponent, GameEntity, Equip_LevelIComponent>;
using OnBossDeadCount_AchieveComplete_System =
    AchieveCompleteSystem<Achieve_OnBossDeadCountComponent, GameStateEntity, Boss_DeadCountComponent>;
using OnMegaBossDeadCount_AchieveComplete_System =
    AchieveCompleteSystem<Achieve_OnMegaBossDeadCountComponent, GameStateEntity, MegaBoss_DeadCountComponent>;

// Pays the reward of a complete achievement, once.
struct OnAchieveClaimed_System : ReactTo<CmdEntity, Achieve_ClaimComponent> {
    using ReactTo::ReactTo;
    void Execute(Batch<CmdEntity> commands) override;
};
