/*
 * Finds the current enemy, the named parts of an entity's view and the player's equipment by way
 * of the services in Contexts. A lookup either hands back null, for callers that can do without,
 * or throws.
 */
#include "fight/EntityLookups.h"

#include "base/util/ValueHelpers.h"
#include "base/wiring/GameObjProvider.h"

GameEntity* FindLivingCurEnemy(Contexts& contexts) {
    GameEntity* enemy = contexts.Services.Helper->GetCurEnemyEnt(contexts);
    return enemy && !enemy->isDead() ? enemy : nullptr;
}

Ref<SceneObject> FindViewPart(const GameEntity& entity, std::string_view key) {
    // A view object without a provider gives null, just like a part that isn't found; the view
    // itself has to be there.
    const Ref<GameObjProvider> parts = entity.view().GameObj->Find<GameObjProvider>();
    return parts ? parts->Get(key) : nullptr;
}

Ref<SceneObject> GetViewPart(const GameEntity& entity, std::string_view key) {
    const Ref<SceneObject> part = FindViewPart(entity, key);
    if (!part) throw Error(entity.view().GameObj->path() + " has no part \"" + std::string(key) + "\"");
    return part;
}

GameEntity& PlayerEquipment(Contexts& contexts, Equip_Group group) {
    return Required(contexts.Services.Equip->FindEquipEnt(contexts, Utils::StaticPlayer(contexts), group),
                    "such piece of equipment");
}

void Utils::RandomizeHelmet(Contexts& contexts) {
    const std::optional<int> drawn = ListExtensions::GetRandom(*contexts.gameState.unlockedHelmets().Indexes);
    GameEntity& head = PlayerEquipment(contexts, Equip_Group::Head);
    // An empty draw, or the helmet already worn, leaves the component alone.
    if (drawn && *drawn != head.equip_VisualLevelI().Value) head.ReplaceEquip_VisualLevelI(*drawn);
}
