/*
 * Answers questions about the current player, enemy, level and skin, and does small jobs such as
 * spawning coins and trophy parts. The class has no fields: its methods read and replace
 * components of the contexts they are given, and several pass straight on to the functions in
 * Utils. The skin index starts from the level index on the static player; CalcSkinI derives it and
 * RefreshSkinI publishes it to the skin behaviours.
 */
#include "base/services/HelperService.h"

#include <algorithm>

#include "base/ids/Ids.h"
#include "base/util/ValueHelpers.h"
#include "platform/content/Content.h"
#include "platform/core/Random.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scenes.h"

namespace {

constexpr std::string_view kSceneFolder = "scenes/";

Vec3 PosWorld(const GameEntity& ent) { return ent.tr().Value->PosWorld(); }

// The entity is created with a view because its transform and its scene object are both used right
// away.
GameEntity& Spawn(Contexts& contexts, const char* protoName, Vec3 pos) {
    GameEntity& ent = contexts.Services.GameEnt->Create(contexts, protoName, contexts.game, /*addView=*/true);
    ent.tr().Value->PosWorld(pos);
    // A pooled object must not be unloaded with a level.
    ent.view().GameObj->MoveToScene(*Scenes::Find(SceneIds::Manager));
    return ent;
}

}  // namespace

int HelperService::ConvertI(Contexts& contexts, int curI, int askI, int count, ConvertIOnOutOfBounds convert) {
    // This also keeps the remainders below from dividing by zero.
    if (count <= 0) return -1;
    switch (convert) {
        // With 3 entries, asking for index 4 gives 1.
        case ConvertIOnOutOfBounds::Circular: return askI % count;
        // The answer is -1 and not curI: the caller keeps what it has by ignoring a negative
        // result, as RefreshSkinI_GameObj does.
        case ConvertIOnOutOfBounds::KeepCur: return askI >= 0 && askI < count ? askI : -1;
        case ConvertIOnOutOfBounds::Random_NotSame: {
            const int drawn = contexts.Services.Random->Range(0, count);
            // With one entry a repeat cannot be avoided, so the draw stands.
            return count == 1 || drawn != curI ? drawn : askI % count;
        }
    }
    throw NotImplementedError("Unknown rule for an index out of bounds");
}

GameEntity* HelperService::GetCurPlayerEnt(Contexts& contexts) {
    return contexts.Services.Groups->Game_Player_PlayerCur_None_Destroy().GetSingleEntity();
}

GameEntity* HelperService::GetCurEnemyEnt(Contexts& contexts) {
    GameContext& game = contexts.game;
    // The component holds an id and not a pointer, so the entity is looked up anew in each call.
    return game.hasEnemy_Cur() ? game.GetEntityWithId(game.enemy_Cur().Id_GameEnt) : nullptr;
}

GameEntity* HelperService::GetPrevEnemyEnt(Contexts& contexts) {
    GameContext& game = contexts.game;
    return game.hasEnemy_Prev() ? game.GetEntityWithId(game.enemy_Prev().Id_GameEnt) : nullptr;
}

// Only the living enemies of the group count.
GameEntity* HelperService::FindClosestEntToPlayer(Contexts& contexts, const Group<GameEntity>& group) {
    const GameEntity* hero = GetCurPlayerEnt(contexts);
    if (!hero) return nullptr;

    GameEntity* closest = nullptr;
    double closestSquared = 0;
    for (GameEntity& ent : contexts.Services.Groups->Game_Enemy_None_Dead_Destroy()) {
        // The given group may also hold entities that are dead or flagged Destroy. Walking the
        // living enemies and testing for membership leaves those out.
        if (!group.Contains(ent)) continue;
        // Squared distances sort in the same order as real ones, without the square root.
        const double squared = Vector3Extensions::DistanceSqr(PosWorld(ent), PosWorld(*hero));
        // The first candidate is taken at whatever distance; on a tie the earlier one stays.
        if (closest && squared >= closestSquared) continue;
        closest = &ent;
        closestSquared = squared;
    }
    return closest;
}

std::vector<GameEntity*> HelperService::GetEntsSortedByPosWorldX(const Group<GameEntity>& group_) {
    std::vector<GameEntity*> ents = group_.GetEntities();
    // Only the local list of pointers is sorted, not the group. Entities with an equal x come out
    // in no fixed order.
    std::sort(ents.begin(), ents.end(), [](GameEntity* a, GameEntity* b) { return PosWorld(*a).x < PosWorld(*b).x; });
    return ents;
}

Vec3 HelperService::GetRelativePos(Contexts& contexts, GameEntity& ent) {
    return Utils::GetRelativePos(contexts, PosWorld(ent));
}

bool HelperService::IsEnemy_CurType(Contexts& contexts, const std::string& enemy_Type) {
    const GameEntity* enemy = GetCurEnemyEnt(contexts);
    // The null check has to come first, since there may be no current enemy.
    return enemy && enemy->enemy_Type().Value == enemy_Type;
}

bool HelperService::IsCurFightMode(Contexts& contexts, const std::string& value) {
    const GameEntity* enemy = GetCurEnemyEnt(contexts);
    return enemy && enemy->fightMode().Value == value;
}

int HelperService::GetLevelCurI(Contexts& contexts) { return Utils::StaticPlayer(contexts).level_CurI().Value; }

int HelperService::CalcToyPrice(Contexts& contexts) {
    const IGameConfigService& config = *contexts.Services.Config;
    // A signed size keeps owned - 1 at -1 for an empty list, where an unsigned one would wrap to a
    // huge number.
    const auto owned = std::ssize(*contexts.gameState.boughtToys().Indexes);
    // With a first price of 100 and a step of 50, three owned toys give 100 + 50 * 2 = 200.
    return Math::Saturate(config.FirstCharPrice() + config.AddPricePerChar() * (owned - 1));
}

int HelperService::ResetScoreModCur(Contexts& contexts) { return Utils::ResetScoreModCur(contexts); }

int HelperService::CalcSkinI(Contexts& contexts) {
    const int count = contexts.gameState.gameSkin_Count().Value;
    // Skins repeat over the levels: with 4 skins, level index 6 uses skin 2.
    return count > 0 ? GetLevelCurI(contexts) % count : 0;
}

void HelperService::RefreshSkinI(Contexts& contexts) {
    const int skinI = CalcSkinI(contexts);
    // Replacing the component makes the enabled skin behaviours refresh, so an unchanged index is
    // not written again.
    if (skinI != contexts.gameState.gameSkin_Index().Value) contexts.gameState.ReplaceGameSkin_Index(skinI);
}

void HelperService::RefreshCurCam(Contexts& contexts) { Utils::RefreshCurCam(contexts); }

void HelperService::SwitchPlayerGender(Contexts& contexts) {
    GameEntity& player = Utils::StaticPlayer(contexts);
    const int next = IndexOfId(ResIds::Ids_Player, player.player_ViewRes().Value) + 1;
    // The remainder leads from the last look back to the first: with 2 ids, index 1 gives 2 % 2 =
    // 0.
    player.ReplacePlayer_ViewRes(std::string(ResIds::Ids_Player[next % std::ssize(ResIds::Ids_Player)]));
}

GameEntity* HelperService::GetLevelFinish(Contexts&) { throw NotImplementedError("Levels have no finish entity"); }

GameEntity& HelperService::SpawnTrophyPart(Contexts& contexts, Vec3 pos, const std::string& resId) {
    GameEntity& part = Spawn(contexts, EntIds::TrophyPart001, pos);
    part.ReplaceView_ResId(resId);
    GameStateContext& state = contexts.gameState;
    // The part is counted when it appears, so whoever picks it up must not count it again.
    state.ReplaceTrophies_PartsCollected(Math::SaturatingAdd(state.trophies_PartsCollected().Value, 1));
    state.isTrophies_PartCollected(true);
    return part;
}

void HelperService::SpawnCoins001(Contexts& contexts, Vec3 pos, int count) {
    Spawn(contexts, EntIds::Coin001, pos).ReplaceCoins(count);
}

void HelperService::SpawnCoins002(Contexts& contexts, Vec3 pos, int count) {
    Spawn(contexts, EntIds::Coin002, pos).ReplaceCoins(count);
}

namespace Utils {

GameEntity& StaticPlayer(Contexts& contexts) {
    GameEntity* player = contexts.game.staticPlayerEntity();
    if (!player) throw Error("There is no static player yet");
    return *player;
}

int ResetScoreModCur(Contexts& contexts) {
    constexpr int kFirstScoreMod = 2;
    GameStateContext& state = contexts.gameState;
    // The component may be missing, so its presence is tested before its value is read. An equal
    // value is not replaced.
    if (!state.hasScore_ModCur() || state.score_ModCur().Value != kFirstScoreMod)
        state.ReplaceScore_ModCur(kFirstScoreMod);
    return kFirstScoreMod;
}

void RefreshCurCam(Contexts&) {}

Vec3 GetRelativePos(Contexts& contexts, Vec3 posWorld) {
    const GameEntity* origin = contexts.game.GetEntityWithViewParentKey(EntKeyIds::Relative);
    if (!origin) throw Error("There is no view parent \"Relative\"");
    // A plain difference of positions: rotation and scale of the view parent play no part.
    return posWorld - PosWorld(*origin);
}

// The subtraction works per axis, so the zeros for y and z do not touch the x that is returned.
float GetRelativePosX(Contexts& contexts, float posWorldX) { return GetRelativePos(contexts, {posWorldX, 0, 0}).x; }

std::vector<int> CreateArray(int min, int maxInclusive) {
    std::vector<int> values;
    // The counter is wider than int. With maxInclusive at the largest int, an int counter would
    // overflow instead of passing the bound.
    for (int64_t value = min; value <= maxInclusive; ++value) values.push_back(static_cast<int>(value));
    return values;
}

std::vector<int> CreateArrayRandom(int min, int maxExclusive, int count) {
    // A negative count would convert to an enormous size, so it counts as 0.
    std::vector<int> values(std::max(count, 0));
    for (int& value : values) value = Random::Range(min, maxExclusive);
    return values;
}

std::vector<std::string> Editor_BuildScenePaths() {
    if (!Engine::current().options().isEditor) return {};
    std::vector<std::string> paths = Content::ListEntries();
    std::erase_if(paths, [](const std::string& path) { return !path.starts_with(kSceneFolder); });
    return paths;
}

std::vector<std::string> Editor_BuildSceneNames() {
    std::vector<std::string> names = Editor_BuildScenePaths();
    // The filter left only paths with this prefix, so cutting a fixed length is enough: "scenes/A"
    // becomes "A".
    for (std::string& name : names) name.erase(0, kSceneFolder.size());
    return names;
}

}  // namespace Utils
