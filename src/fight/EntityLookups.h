// Getting hold of the entities that the rules work on, and of the parts of their views. Unless a name begins with Find,
// a missing entity or part is an error, which names what was missing.
#pragma once

#include <string_view>

#include "base/ids/Ids.h"
#include "base/services/HelperService.h"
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

inline GameEntity& StaticPlayer(Contexts& contexts) { return Utils::StaticPlayer(contexts); }
inline GameEntity& CurHero(Contexts& contexts) {
    return Required(contexts.Services.Helper->GetCurPlayerEnt(contexts), "hero");
}
inline GameEntity& CurEnemy(Contexts& contexts) {
    return Required(contexts.Services.Helper->GetCurEnemyEnt(contexts), "current enemy");
}

// The static player's entity for that piece.
[[nodiscard]] GameEntity& PlayerEquipment(Contexts& contexts, Equip_Group group);

namespace Utils {
// Puts on one of the unlocked helmets, which may be the one already worn: the game does so after a lost attempt when
// the player chose a helmet by lot.
void RandomizeHelmet(Contexts& contexts);
}  // namespace Utils

// Null once the current enemy is dead or gone.
[[nodiscard]] GameEntity* FindLivingCurEnemy(Contexts& contexts);

// The object that the entity's view offers under one of GameObjProviderIds.
[[nodiscard]] Ref<SceneObject> FindViewPart(const GameEntity& entity, std::string_view key);
[[nodiscard]] Ref<SceneObject> GetViewPart(const GameEntity& entity, std::string_view key);
