/*
 * Answers the questions about enemy type, fight mode and turn that guard the rules of the fight,
 * each from the current state of the game.
 */
#include "fight/Fighters.h"

bool IsEnemyType(const GameEntity& entity, std::string_view type) {
    return entity.hasEnemy_Type() && entity.enemy_Type().Value == type;
}

bool IsFightMode(const GameEntity* enemy, std::string_view fightMode) {
    return enemy && enemy->fightMode().Value == fightMode;
}

bool IsFighting(Contexts& contexts, std::string_view fightMode) {
    IHelperService& helper = *contexts.Services.Helper;
    return helper.GetCurPlayerEnt(contexts) && IsFightMode(helper.GetCurEnemyEnt(contexts), fightMode);
}

bool IsFacingMegaBoss(Contexts& contexts) {
    return contexts.Services.Helper->IsEnemy_CurType(contexts, EnemyTypeIds::MegaBoss);
}

bool IsMegaBossTurn(Contexts& contexts) {
    // Any turn but the player's counts as the mega-boss's.
    return IsFacingMegaBoss(contexts) && contexts.gameState.turn().Value != Turn::Player;
}

Vec3 ReturnPoint(Contexts& contexts, const GameEntity& hero, const GameEntity& enemy) {
    Vec3 point = hero.tr().Value->PosWorld();
    // Only the height changes. With the land point at 2, the timescale point at 6 and a configured
    // share of 0.25, he hangs at 3.
    point.y = Math::Lerp(GetViewPart(enemy, GameObjProviderIds::LandPoint)->position().y,
                         GetViewPart(enemy, GameObjProviderIds::TimescalePoint)->position().y,
                         contexts.Services.Config->Enemy_Hit_ReturnPoint());
    return point;
}
