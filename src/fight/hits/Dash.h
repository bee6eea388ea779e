// What the hero's dashes are made of, in the fall and in the arena alike: a move to the enemy, a blow, and a move back.
// They run in game time. Places and times are fixed when the sequence is built; its steps look at the game as it is
// when they run, outside the systems' pass, so the damage of a blow lands in the next pass.
#pragma once

#include <functional>

#include "platform/tween/Tween.h"
#include "schema/Contexts.h"

// One strike of the hero. It holds ids, since the enemy may be gone by the time it lands.
class Blow {
public:
    Blow(Contexts& contexts, const GameEntity& hero, const GameEntity& enemy, float damage);

    // Null once the enemy is gone.
    [[nodiscard]] GameEntity* enemy() const { return _contexts.game.GetEntityWithId(_enemyId); }
    // Whether it would kill if it landed now. An enemy that is gone counts as killed.
    [[nodiscard]] bool isLethal() const;

    // Each deals the damage, notes how a kill was struck, and answers whether it kills.
    bool LandRegular() const { return Land(/*isPerfect=*/false); }
    bool LandPerfect() const { return Land(/*isPerfect=*/true); }

private:
    bool Land(bool isPerfect) const;

    Contexts& _contexts;
    int _heroId;
    int _enemyId;
    float _damage;
};

// The damage of one dash after a perfect tap.
[[nodiscard]] float PerfectDamageAgainst(Contexts& contexts, const GameEntity& enemy);

// The step is skipped once the present game session has ended.
void AppendStep(Sequence sequence, Contexts& contexts, std::function<void()> step);

// Moves the hero onto the enemy's land point at that many units a second, and answers with the seconds this takes.
float AppendDash(Sequence sequence, const GameEntity& hero, const GameEntity& enemy, float speed, Ease ease);

void AppendReturn(Sequence sequence, Contexts& contexts, const GameEntity& hero, Vec3 to, float seconds);
