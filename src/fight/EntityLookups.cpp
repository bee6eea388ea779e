#include "fight/EntityLookups.h"

#include "base/wiring/GameObjProvider.h"

GameEntity* FindLivingCurEnemy(Contexts& contexts) {
    GameEntity* enemy = contexts.Services.Helper->GetCurEnemyEnt(contexts);
    return enemy && !enemy->isDead() ? enemy : nullptr;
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
