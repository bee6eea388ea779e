#include "fight/Fighters.h"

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

GameEntity* FindLivingCurEnemy() {
    GameEntity* enemy = services().Helper->GetCurEnemyEnt();
    return enemy && !enemy->isDead() ? enemy : nullptr;
}

bool IsFightMode(const GameEntity* enemy, std::string_view fightMode) {
    return enemy && enemy->fightMode().Value == fightMode;
}

bool IsFighting(std::string_view fightMode) {
    return services().Helper->GetCurPlayerEnt() && IsFightMode(services().Helper->GetCurEnemyEnt(), fightMode);
}

bool IsFacingMegaBoss() { return services().Helper->IsEnemy_CurType(EnemyTypeIds::MegaBoss); }

bool IsMegaBossTurn(Contexts& contexts) {
    return IsFacingMegaBoss() && contexts.gameState.turn().Value != Turn::Player;
}

Vec3 ReturnPoint(const GameEntity& hero, const GameEntity& enemy) {
    Vec3 point = hero.tr().Value->PosWorld();
    point.y = Math::Lerp(GetViewPart(enemy, GameObjProviderIds::LandPoint)->position().y,
                         GetViewPart(enemy, GameObjProviderIds::TimescalePoint)->position().y,
                         services().Config->Enemy_Hit_ReturnPoint());
    return point;
}
