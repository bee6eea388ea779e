/*
 * Turns a prototype's name into the function that gives a new entity its components. Find looks
 * the name up in kPrototypes and hands back the builder without running it. Builders are layered:
 * both heroes start from CommonPlayer, all enemies go through CommonEnemy, with BossOf in between
 * for the two bosses, and kinds with a pooled view get it through PooledView. They keep no state
 * of their own and draw their numbers from the config and helper services. Spawner and
 * ScorePointFx also set up a timer in the trig context, which dies with the entity.
 */
#include "base/factories/Prototypes.h"

#include "base/ids/Ids.h"
#include "base/services/HelperService.h"
#include "schema/EntityIds.h"

namespace Prototypes {
namespace {

// Heroes

void CommonPlayer(Contexts& contexts, GameEntity& ent) {
    ent.isPlayer(true);
    ent.AddStat_MoveSpeed(contexts.Services.Config->Player_Speed());
    // The power is copied from the static player once, here; a later change there does not reach
    // this entity by itself.
    ent.AddPower(Utils::StaticPlayer(contexts).power().Value);
}

void Player(Contexts& contexts, GameEntity& ent) {
    CommonPlayer(contexts, ent);
    // The flag is taken from the earlier hero before the new one gets it, so that two heroes never
    // hold it at once. A bot does not go through here and leaves the current hero as he is.
    if (GameEntity* earlier = contexts.game.player_CurEntity()) earlier->isPlayer_Cur(false);
    ent.isPlayer_Cur(true);
}

void PlayerBot(Contexts& contexts, GameEntity& ent) {
    CommonPlayer(contexts, ent);
    ent.isAgent_Bot(true);
    ent.AddPrefabId(PrefabIds::Player_Bot);
}

// Enemies

void CommonEnemy(Contexts& contexts, GameEntity& ent, const char* type, const char* fightMode, float hp) {
    ent.isEnemy(true);
    ent.AddHp(hp);
    ent.AddHp_Total(hp);
    ent.AddScore_Giver(10);
    ent.AddEnemy_Type(type);
    ent.AddFightMode(fightMode);
    const int levelI = contexts.Services.Helper->GetLevelCurI(contexts);
    // Power comes last, so that Calc_Power is handed an entity that already has its type, fight
    // mode and hit points.
    ent.AddPower(static_cast<float>(contexts.Services.Config->Calc_Power(contexts, ent, levelI)));
}

void BossOf(Contexts& contexts, GameEntity& ent, const char* type, const char* fightMode) {
    const IGameConfigService& config = *contexts.Services.Config;
    // The shared part of both bosses; they differ in type and fight mode, and only Boss adds the
    // steps of the hands.
    CommonEnemy(contexts, ent, type, fightMode, config.Enemy_Boss_Hp());
    ent.isEnemy_Boss(true);
    ent.AddHp_DamageTake_ThisFrame_PowerMult(config.Boss_DamageTake_PowerMult());
}

void RegularEnemy(Contexts& contexts, GameEntity& ent) {
    CommonEnemy(contexts, ent, EnemyTypeIds::Regular, FightModeIds::Fall, contexts.Services.Config->Enemy_Planet_Hp());
}

void Boss(Contexts& contexts, GameEntity& ent) {
    constexpr int kSpareSteps = 2;
    const IGameConfigService& config = *contexts.Services.Config;
    BossOf(contexts, ent, EnemyTypeIds::Boss, FightModeIds::Fall);
    // With 100 hit points and 30 damage a blow, 3.33 rounds up to 4 blows, and the spare steps
    // make 6 in all. BossHands_MBeh strikes at step total - 1, here 5, so the player has one step
    // to spare beyond the blows needed.
    const int blowsToKill = Math::CeilToInt(config.Enemy_Boss_Hp() / config.Player_DamageGive());
    ent.AddBossHands_StepTotal(Math::SaturatingAdd(blowsToKill, kSpareSteps));
    ent.AddBossHands_StepI(0);
    ent.AddBossHands_StepI_Continue(0);
}

void MegaBoss(Contexts& contexts, GameEntity& ent) {
    BossOf(contexts, ent, EnemyTypeIds::MegaBoss, FightModeIds::Stand);
}

void Chest(Contexts& contexts, GameEntity& ent) {
    const IGameConfigService& config = *contexts.Services.Config;
    // Hit points are derived from the hero's damage, so the chest takes a set number of plain
    // blows whatever that damage is: 30 damage and 3 hits give 90.
    const float hp = config.Player_DamageGive() * static_cast<float>(config.Chest_HitTimes());
    CommonEnemy(contexts, ent, EnemyTypeIds::Chest, FightModeIds::Stand, hp);
    ent.isHp_Damage_IgnorePerfect(true);
    ent.AddVisible(false);
}

// The layout of a level

void MapSlotWithView(Contexts& contexts, GameEntity& ent) {
    // The bare MapSlot is also registered by itself, under the id that ends in N, for a slot
    // without a view. The pivots are paired in the same way.
    MapSlot(contexts, ent);
    ent.AddTr_PosLocal(Const::V3_Zero);
    PooledView(ent, PrefabIds::MapSlot001);
}

void MapPivotWithView(Contexts& contexts, GameEntity& ent) {
    MapPivot(contexts, ent);
    ent.AddTr_PosLocal(Const::V3_Zero);
    PooledView(ent, PrefabIds::MapPivot001);
}

void MapStartPoint(Contexts&, GameEntity& ent) {
    ent.isMapStartPointComp(true);
    ent.isLevelPartComp(true);
}

void SpawnPoint(Contexts&, GameEntity& ent) {
    ent.isSpawnPoint(true);
    ent.isLevelPartComp(true);
}

void MapHeightPoint(Contexts&, GameEntity& ent) { ent.AddMapHeightComp(/*newLoadNextDistance=*/5); }

void LevelBase(Contexts&, GameEntity& ent) { ent.isLevelBase(true); }

void CountPoint(Contexts&, GameEntity& ent) {
    ent.isScore_CountPoint(true);
    ent.isPosSyncEntFromViewComp(true);
    ent.isLevelPartComp(true);
    ent.AddPositionComp(Const::V3_Zero);
}

void LevelCamera(Contexts&, GameEntity& ent) {
    ent.isCameraComp(true);
    ent.isPosSyncEntFromViewComp(true);
    ent.AddPositionComp(Const::V3_Zero);
    ent.AddVisibleOffsetComp(-10, 10);
}

void CamTargetBottom(Contexts&, GameEntity& ent) {
    PooledView(ent, PrefabIds::CamTarget);
    ent.isLevelPartComp(true);
}

void Spawner(Contexts& contexts, GameEntity& ent) {
    // This throws when no session is running, so it comes before the trigger is created and leaves
    // no trigger behind without an owner.
    Utils::DestroyWithGameSession(contexts, ent);

    TrigEntity& trigger = contexts.trig.CreateEntity();
    trigger.AddTrigger_Timer(/*newValue_Total=*/2, /*newValue_Passed=*/0);
    // The trigger and the spawner know each other by id only, this way round here and the other
    // way in Spawner_TrigEntId below.
    trigger.AddTrigger_Action_Spawner(ent.id().Value);
    // Lifetimes form a chain: the trigger goes with the spawner, and the spawner with the session.
    DestroyWithExtensions::DestroyWith(trigger, contexts, ent);

    ent.AddSpawner_TrigEntId(trigger.id().Value);
    ent.AddSpawner_EntProto("");
    ent.AddSpawner_Count(/*newValueTotal=*/10, /*newValue=*/0);
    ent.AddSpawner_EntAction_FromGameObjProvider(GameObjProviderIds::SpawnerTrValues);
    PooledView(ent, PrefabIds::Spawner001);
}

// Pickups and effects

template <const char* PrefabId>
void Coin(Contexts&, GameEntity& ent) {
    ent.AddCoins(1);
    ent.AddSize(1);
    PooledView(ent, PrefabId);
}

void TrophyPart(Contexts&, GameEntity& ent) { PooledView(ent, PrefabIds::TrophyPart001); }

void ScorePointFx(Contexts& contexts, GameEntity& ent) {
    ent.AddScorePointFx(0);
    PooledView(ent, PrefabIds::ScorePointFx001);
    // The timer removes the effect after two seconds of game time; it is tied to the effect, so it
    // also goes if the effect is destroyed sooner.
    contexts.Services.TrigEnt->Lifetime(contexts, /*sec=*/2, ent);
}

// The prefab is a template argument, not a parameter, so that each instance has the plain Builder
// signature and fits into the table.
template <const char* PrefabId>
void SessionEffect(Contexts& contexts, GameEntity& ent) {
    Utils::DestroyWithGameSession(contexts, ent);
    PooledView(ent, PrefabId);
}

// Adds nothing on purpose: the name is known, so Find returns a builder for it and not null.
void Bare(Contexts&, GameEntity&) {}

// A new kind of entity needs a row here to be found by name. Ids must be unique, as the first
// match wins and a later duplicate would never be reached.
constexpr std::pair<std::string_view, Builder> kPrototypes[] = {
    {EntIds::Player, Player},
    {EntIds::Player_Bot, PlayerBot},
    {EntIds::Enemy001, RegularEnemy},
    {EntIds::Enemy_Boss001, Boss},
    {EntIds::Enemy_MegaBoss001, MegaBoss},
    {EntIds::Enemy_Chest001, Chest},
    {EntIds::MapSlot001, MapSlotWithView},
    {EntIds::MapSlot001N, MapSlot},
    {EntIds::MapPivot001, MapPivotWithView},
    {EntIds::MapPivot001N, MapPivot},
    {EntIds::MapStartPoint, MapStartPoint},
    {EntIds::SpawnPoint, SpawnPoint},
    {EntIds::MapHeightPoint, MapHeightPoint},
    {EntIds::LevelBase001, LevelBase},
    {EntIds::CountPoint, CountPoint},
    {EntIds::Camera, LevelCamera},
    {EntIds::CamTargetBottom, CamTargetBottom},
    {EntIds::Spawner001, Spawner},
    {EntIds::ScorePointFx001, ScorePointFx},
    {EntIds::Coin001, Coin<PrefabIds::Coin001>},
    {EntIds::Coin002, Coin<PrefabIds::Coin002>},
    {EntIds::TrophyPart001, TrophyPart},
    {EntIds::RoomObj_SwitchColorFx, SessionEffect<PrefabIds::RoomObj_SwitchColorFx>},
    {EntIds::Round_WinFx, SessionEffect<PrefabIds::Round_WinFx>},
    {EntIds::RoundIntroUi, SessionEffect<PrefabIds::RoundIntroUi>},
    {EntIds::Empty, Bare},
    {EntIds::Equip_Head, Bare},
    {EntIds::EquipEnt001, Bare},
};

}  // namespace

// A linear scan that compares the text of the names, not their addresses.
Builder Find(std::string_view name) {
    for (const auto& [id, builder] : kPrototypes) {
        if (id == name) return builder;
    }
    return nullptr;
}

void MapSlot(Contexts&, GameEntity& ent) {
    ent.isMapSection_Slot(true);
    ent.isLevelPartComp(true);
}

void MapPivot(Contexts&, GameEntity& ent) {
    ent.isMapSection_Pivot(true);
    ent.isLevelPartComp(true);
}

void PooledView(GameEntity& ent, const std::string& prefabId) {
    ent.AddPrefabId(prefabId);
    ent.isPooledPrefab(true);
}

}  // namespace Prototypes

void Utils::DestroyWithGameSession(Contexts& contexts, GameEntity& ent) {
    GameEntity* session = contexts.Services.Groups->Game_GameSession_None_Destroy().GetSingleEntity();
    if (!session) throw Error("There is no game session to tie an entity to");
    DestroyWithExtensions::DestroyWith(ent, contexts, *session);
}
