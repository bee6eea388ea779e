// What the rules of the fight keep asking about the hero and his enemy. Unless a name begins with Find, a missing
// entity or part is an error. Distances are scene units.
#pragma once

#include <string_view>

#include "game/ids/Ids.h"
#include "game/services/HelperService.h"
#include "platform/scene/SceneObject.h"

template <class E>
E& Required(E* entity, std::string_view what) {
    if (!entity) throw EntityError("There is no " + std::string(what));
    return *entity;
}

template <class TContext>
auto& EntityWithId(TContext& context, int id) {
    auto* entity = context.GetEntityWithId(id);
    if (!entity) throw EntityError("There is no entity with the id " + std::to_string(id));
    return *entity;
}

inline GameEntity& StaticPlayer() { return Utils::StaticPlayer(Contexts::sharedInstance()); }
inline GameEntity& CurHero() { return Required(services().Helper->GetCurPlayerEnt(), "hero"); }
inline GameEntity& CurEnemy() { return Required(services().Helper->GetCurEnemyEnt(), "current enemy"); }

// One of EnemyTypeIds.
[[nodiscard]] bool IsEnemyType(const GameEntity& entity, std::string_view type);

// The object that the entity's view offers under one of GameObjProviderIds.
[[nodiscard]] Ref<SceneObject> FindViewPart(const GameEntity& entity, std::string_view key);
[[nodiscard]] Ref<SceneObject> GetViewPart(const GameEntity& entity, std::string_view key);

inline void SetPlayerState(PlayerState state) { StaticPlayer().ReplacePlayer_State(state); }

// Null once the current enemy is dead or gone.
[[nodiscard]] GameEntity* FindLivingCurEnemy();

// False for no enemy.
[[nodiscard]] bool IsFightMode(const GameEntity* enemy, std::string_view fightMode);

// Whether there is a hero, and a current enemy who is fought in that mode.
[[nodiscard]] bool IsFighting(std::string_view fightMode);

[[nodiscard]] bool IsFacingMegaBoss();
// The turn means nothing against any other enemy.
[[nodiscard]] bool IsMegaBossTurn(Contexts& contexts);

// Where the hero hangs between two blows in Fall mode: part of the way back up from the enemy.
[[nodiscard]] Vec3 ReturnPoint(const GameEntity& hero, const GameEntity& enemy);
