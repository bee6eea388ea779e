/*
 * Copies templates into the scene as entities and adds enemies to the level's chain.
 * CfCmd_CreateEntsFromResId keeps the links of its last run, and CfCmd_AddEnemiesToCurMapService
 * takes a list of links from its provider and passes the enemies on to CurMap.
 * CfCmd_TryAddMegaBoss does both steps itself.
 */
#include "fight/chain/ChainCommands.h"

#include "base/factories/GameEnt.h"
#include "base/services/HelperService.h"
#include "platform/scene/Scenes.h"

namespace {

Ref<EntityLink> LinkOf(const GameEntity& entity) { return entity.view().GameObj->Get<EntityLink>(); }

}  // namespace

void CfCmd_AddEnemiesToCurMapService::Run(Contexts& contexts) {
    for (const Ref<EntityLink>& link : _entLinksProvider->Get()) {
        const GameEntity* entity = link->entityAs<GameEntity>();
        if (entity && entity->isEnemy()) contexts.Services.CurMap->AddEnemy(link);
    }
}

void CfCmd_TryAddMegaBoss::Run(Contexts& contexts) {
    const int levelNumber = Math::SaturatingAdd(contexts.Services.Helper->GetLevelCurI(contexts), 1);
    const int every = contexts.Services.Config->MegaBoss_EachNLevels();
    // The test for every <= 0 comes before the remainder, which would otherwise divide by zero.
    // Level 1 has no mega-boss even when every is 1.
    if (levelNumber < 2 || every <= 0 || levelNumber % every != 0 || _resIds_Megaboss.empty()) return;

    // With every at 5, level 5 gives 0 and level 10 gives 1; with two templates, level 15 gives 2
    // and goes round to the first.
    const int index =
        HelperService::ConvertI(contexts, /*curI=*/0, levelNumber / every - 1,
                                static_cast<int>(_resIds_Megaboss.size()), ConvertIOnOutOfBounds::Circular);
    const Ref<SceneObject> megaBoss = AddToChain(contexts, _resIds_Megaboss[index]);
    // Without the mega-boss, its chest is left out too.
    if (!megaBoss) return;
    if (_unionGameObjProvider)
        megaBoss->Get<GameObjProvider>()->Union(*_unionGameObjProvider, /*replaceExisting=*/true);
    AddToChain(contexts, _resId_Chest);
}

Ref<SceneObject> CfCmd_TryAddMegaBoss::AddToChain(Contexts& contexts, const std::string& resId) const {
    Ref<SceneObject> instance;
    ModifyEnts(contexts, GameEnt::CreateEntsFromResId(contexts, resId, instance, _parent, _parent->position(), Quat()));
    return instance;
}

void CfCmd_TryAddMegaBoss::ModifyEnts(Contexts& contexts, const std::vector<GameEntity*>& ents) const {
    for (GameEntity* entity : ents) {
        entity->ReplaceScene_Child(_parent->scene()->name);
        // The chest's entities come through here too, and join the chain only if they are enemies.
        if (entity->isEnemy()) contexts.Services.CurMap->AddEnemy(LinkOf(*entity));
    }
}

void CfCmd_CreateEntsFromResId::Run(Contexts& contexts) {
    EntLinks.clear();
    Ref<SceneObject> instance;
    const std::string resId = _stringProvider->Get().value_or("");
    for (GameEntity* entity : GameEnt::CreateEntsFromResId(contexts, resId, instance, _parent, _worldPos, Quat())) {
        if (_addSceneChild_OfParent) entity->ReplaceScene_Child(_parent->scene()->name);
        EntLinks.push_back(LinkOf(*entity));
    }
}
