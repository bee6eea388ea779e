// What the rules of the fight keep asking about the hero and his enemy, and the hero's state in the fight. Distances
// are scene units.
#pragma once

#include <string_view>

#include "base/ids/Ids.h"
#include "fight/EntityLookups.h"

inline void SetPlayerState(Contexts& contexts, PlayerState state) { StaticPlayer(contexts).ReplacePlayer_State(state); }

// One of EnemyTypeIds.
[[nodiscard]] bool IsEnemyType(const GameEntity& entity, std::string_view type);

// False for no enemy.
[[nodiscard]] bool IsFightMode(const GameEntity* enemy, std::string_view fightMode);

// Whether there is a hero, and a current enemy who is fought in that mode.
[[nodiscard]] bool IsFighting(Contexts& contexts, std::string_view fightMode);

[[nodiscard]] bool IsFacingMegaBoss(Contexts& contexts);
// The turn means nothing against any other enemy.
[[nodiscard]] bool IsMegaBossTurn(Contexts& contexts);

// Where the hero hangs between two blows in Fall mode: part of the way back up from the enemy.
[[nodiscard]] Vec3 ReturnPoint(Contexts& contexts, const GameEntity& hero, const GameEntity& enemy);
