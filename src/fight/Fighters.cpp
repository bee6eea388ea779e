#include "fight/Fighters.h"

bool IsEnemyType(const GameEntity& entity, std::string_view type) {
    return entity.hasEnemy_Type() && entity.enemy_Type().Value == type;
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
