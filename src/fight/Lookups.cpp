/*
 * Tells an enemy's type and finds named parts of an entity's view, where a missing part is either
 * null or an error that gives the object's path and the key.
 */
#include "fight/Lookups.h"

#include "game/wiring/GameObjProvider.h"

bool IsEnemyType(const GameEntity& entity, std::string_view type) {
    return entity.hasEnemy_Type() && entity.enemy_Type().Value == type;
}

Ref<SceneObject> FindViewPart(const GameEntity& entity, std::string_view key) {
    const Ref<GameObjProvider> parts = entity.view().GameObj->Find<GameObjProvider>();
    return parts ? parts->Get(key) : nullptr;
}

Ref<SceneObject> GetViewPart(const GameEntity& entity, std::string_view key) {
    const Ref<SceneObject> part = FindViewPart(entity, key);
    if (!part) throw Error(entity.view().GameObj->path() + " has no part \"" + std::string(key) + "\"");
    return part;
}
