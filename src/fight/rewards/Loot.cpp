/*
 * Turns deaths and chest hits into coins and trophy parts, and changes the two amounts that hold
 * the player's money. The spawning systems read the level and the services, pick a place on the
 * enemy's view and leave the rest to the Helper service. Collected coins take another path: a
 * PreEntity request becomes a command, and the command's system pays it through AddCoins. Both
 * adders saturate, so a sum too large for an int stops at the limit instead of wrapping.
 */
#include "fight/rewards/Loot.h"

#include "base/ids/Ids.h"
#include "base/views/TimelineDirectorExtensions.h"
#include "fight/Fighters.h"
#include "platform/scene/SceneObject.h"

namespace {

// The marker is optional: if the view has none, the loot appears at the enemy's own world
// position.
Vec3 LootPosition(const GameEntity& enemy) {
    const Ref<SceneObject> marker = FindViewPart(enemy, GameObjProviderIds::Coins_SpawnPos);
    return marker ? marker->position() : enemy.tr().Value->PosWorld();
}

int LootOf(Contexts& contexts, const GameEntity& enemy, int levelI, int regularCount) {
    const IGameConfigService& config = *contexts.Services.Config;
    // Zero keeps a chest out of the spawn at death, because its coins come from the hit system. An
    // enemy of none of the three types falls through to the formula for regular enemies.
    if (IsEnemyType(enemy, EnemyTypeIds::Chest)) return 0;
    if (IsEnemyType(enemy, EnemyTypeIds::Boss)) return config.Calc_Coins_Loot_Boss(levelI, regularCount);
    if (IsEnemyType(enemy, EnemyTypeIds::MegaBoss)) return config.Calc_Coins_Loot_MegaBoss(levelI, regularCount);
    return config.Calc_Coins_Loot_Enemy(levelI, regularCount);
}

}  // namespace

void AddCoins(Contexts& contexts, int amount) {
    GameEntity& player = Utils::StaticPlayer(contexts);
    // Nothing stops at zero: a balance of 30 and an amount of -50 give -20, so whether a price can
    // be paid has to be settled before the call.
    player.ReplaceCoins(Math::SaturatingAdd(player.coins().Value, amount));
}

void AddUnsettledCoins(Contexts& contexts, int amount) {
    GameStateContext& state = contexts.gameState;
    const int unsettled =
        Math::SaturatingAdd(state.hasSave_CoinsUnsettled() ? state.save_CoinsUnsettled().Value : 0, amount);
    // The component exists only while the sum is not zero. A prize of 100 followed by a price of
    // 100 removes it, and an amount of 0 with nothing stored creates nothing.
    if (unsettled != 0) {
        state.ReplaceSave_CoinsUnsettled(unsettled);
    } else if (state.hasSave_CoinsUnsettled()) {
        state.RemoveSave_CoinsUnsettled();
    }
}

void OnEnemyDead_SpawnCoins_System::Execute(Batch<GameEntity> enemies) {
    const int levelI = _contexts.Services.Helper->GetLevelCurI(_contexts);
    const int regularCount = _contexts.Services.CurMap->GetEnemyRegularCount();
    for (const GameEntity& enemy : enemies) {
        const int coins = LootOf(_contexts, enemy, levelI, regularCount);
        if (coins > 0) _contexts.Services.Helper->SpawnCoins001(_contexts, LootPosition(enemy), coins);
    }
}

void OnHpDamageTakeThisFrame_Chest_SpawnCoinsSystem::Execute(Batch<GameEntity> takers) {
    const int levelI = _contexts.Services.Helper->GetLevelCurI(_contexts);
    for (const GameEntity& taker : takers) {
        if (!IsEnemyType(taker, EnemyTypeIds::Chest)) continue;
        // The flag is read from the chest itself, so it must still be set when this system runs.
        const int coins = _contexts.Services.Config->GetChestCoins(levelI, taker.isHit_PerfectFlag());
        _contexts.Services.Helper->SpawnCoins002(_contexts, LootPosition(taker), coins);
    }
}

void OnEnemyDeadChest_SpawnTrophyPart_System::Execute(Batch<GameEntity> enemies) {
    for (const GameEntity& enemy : enemies) {
        if (!IsEnemyType(enemy, EnemyTypeIds::Chest)) continue;
        const std::vector<TrophyPartInfo>& parts = _contexts.Services.Trophies->PartInfos();
        const int partI = _contexts.gameState.trophies_PartsCollected().Value;
        // The number of collected parts is also the index of the next one: with 5 parts and 5
        // collected, index 5 is past the end. The index does not come from the enemy, so the whole
        // batch can stop here.
        if (partI >= std::ssize(parts)) return;

        // The chest's own animation lifts the part out.
        const GameEntity& part =
            _contexts.Services.Helper->SpawnTrophyPart(_contexts, LootPosition(enemy), parts.at(partI).ResId);
        // The part is dereferenced at once, so a chest's view has to provide Anim_Dead.
        const Ref<TimelineDirector> opening =
            GetViewPart(enemy, GameObjProviderIds::Anim_Dead)->Get<TimelineDirector>();
        TimelineDirectorExtensions::Bind(opening, TimelineIds::Anim_Item, part.view().GameObj);
    }
}

void PreToCmd_CoinsCollected_System::Execute(Batch<PreEntity> requests) {
    for (const PreEntity& request : requests) {
        const Coins_CollectedComponent collected = request.coins_Collected();
        _contexts.Services.CmdEnt->Coins_Collected(_contexts, collected.Value, collected.Id_GameEnt);
    }
}

void CoinsCollectedSystem::Execute(Batch<CmdEntity> commands) {
    for (const CmdEntity& cmd : commands) AddCoins(_contexts, cmd.coins_Collected().Value);
}
