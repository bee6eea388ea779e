/*
 * Joins map sections into a level and reacts to their loading. There are two ways in: Levels
 * clones the entities of a section's context into another context, while LoadMapSection creates
 * them from a template. Both find the free slot first, shift the new section so that its pivot
 * meets that slot, and mark the slot as filled. The template path then announces the pivot's id,
 * and the systems further down answer by counting enemies and placing players.
 */
#include "fight/levels/MapSections.h"

#include "base/ids/Ids.h"
#include "base/startup/GameController.h"
#include "base/util/ValueHelpers.h"
#include "fight/EntityLookups.h"

namespace {

constexpr char kUnnamedSection[] = "Error_Undefined";
constexpr float kSlotAheadMargin = 0.005f;

// A missing entity counts as lying at the origin, so loading also works without a slot or a pivot.
Vec3 LocalPosOrZero(const GameEntity* entity) { return entity ? entity->tr_PosLocal().Value : Vec3(0); }

// The point of a living member that lies furthest along the axis.
template <class PointOf>
Vec3 Furthest(const Group<GameEntity>& group, int axis, PointOf pointOf) {
    // Starts empty, not at zero, so that points that are all negative still give one of their own:
    // of -5 and -2 the answer is -2, not 0.
    std::optional<Vec3> furthest;
    for (const GameEntity& entity : group) {
        if (entity.isDestroy()) continue;
        const Vec3 point = pointOf(entity);
        if (!furthest || point[axis] > (*furthest)[axis]) furthest = point;
    }
    return furthest.value_or(Vec3(0));
}

}  // namespace

void Levels::CleanLevel(Contexts& contexts, GameContext& context) {
    // The parts are only flagged here, which is why the lookups below leave out entities with
    // Destroy.
    for (GameEntity& part : context.GetGroup(GameMatcher::LevelPartComp())) part.isDestroy(true);
    contexts.Services.CmdEnt->LevelCleaned(contexts);
}

void Levels::Load(Contexts&, GameContext& fromContext, GameEntity* mapPivotEnt, GameContext& toContext,
                  GameEntity* mapSlotEnt) {
    // The shift that carries the pivot onto the slot: with the slot at x 12 and the pivot at x -3
    // it is 15, and -3 + 15 = 12.
    const Vec3 offset = LocalPosOrZero(mapSlotEnt) - LocalPosOrZero(mapPivotEnt);
    // Having the component at all is what takes the slot out of GetMapSlotEnt, so it is set even
    // without a pivot, with -1.
    if (mapSlotEnt) mapSlotEnt->ReplaceMapSection_Slot_FilledByPivot(mapPivotEnt ? mapPivotEnt->creationIndex() : -1);

    for (const GameEntity* original : fromContext.GetEntities()) {
        GameEntity& clone = toContext.CloneEntity(*original);
        if (clone.hasPrefabId() && !clone.hasView()) clone.isCreateViewFlag(true);
        if (offset != Vec3(0)) OffsetEnt(clone, offset);
        // Must follow the shift, or the transform would be given the position from before it.
        if (clone.hasTr()) clone.tr().Value->SyncFromEntToTransform();
    }
}

void Levels::LoadFromFile(Contexts& contexts, const std::string& fileName, GameContext& toContext) {
    GameContext& section = contexts.Services.LevelPools->GetMapSectionContext(fileName);
    // The pivot comes from the section and the slot from the target. The slot is looked up before
    // anything is cloned, so it cannot be the one that the new section brings.
    Load(contexts, section, GetMapPivotEnt(contexts, section), toContext, GetMapSlotEnt(contexts, toContext));
}

GameEntity* Levels::GetMapSlotEnt(Contexts&, GameContext& context) {
    const auto freeSlot = GameMatcher::AllOf(GameMatcher::MapSection_Slot(), GameMatcher::Tr_PosLocal())
                              .NoneOf(GameMatcher::MapSection_Slot_FilledByPivot(), GameMatcher::Destroy());
    return context.GetGroup(freeSlot).GetSingleEntity();
}

GameEntity* Levels::GetMapPivotEnt(Contexts&, GameContext& context) {
    const auto pivot =
        GameMatcher::AllOf(GameMatcher::MapSection_Pivot(), GameMatcher::Tr_PosLocal()).NoneOf(GameMatcher::Destroy());
    return context.GetGroup(pivot).GetSingleEntity();
}

Vec3 Levels::MaxLocalPosX(const Group<GameEntity>& group) {
    return Furthest(group, 0, [](const GameEntity& entity) { return entity.tr_PosLocal().Value; });
}

Vec3 Levels::MaxLocalPosYWithOffset(GameContext&, const Group<GameEntity>& group) {
    return Furthest(group, 1, [](const GameEntity& entity) {
        // An entity at y 2 that reaches 1.5 further up counts as 3.5 and beats a plain one at y 3.
        // The point returned includes the reach.
        const float reach = entity.hasVisibleOffsetComp() ? entity.visibleOffsetComp().Max : 0;
        return entity.tr_PosLocal().Value + Math::kUp * reach;
    });
}

void Levels::OffsetEnt(GameEntity& ent, Vec3 offset) {
    // An entity may have either position, both or neither; each one present moves by the same
    // offset.
    if (ent.hasPositionComp()) ent.ReplacePositionComp(ent.positionComp().Value + offset);
    if (ent.hasTr_PosLocal()) ent.ReplaceTr_PosLocal(ent.tr_PosLocal().Value + offset);
}

void LoadLevelSectionFromPrefabSystem::Handle(CmdEntity&) { GameController::ReloadScene_Map(_contexts, nullptr); }

std::vector<GameEntity*> LoadLevelSectionFromPrefabSystem::LoadMapSection(
    Contexts& contexts, const std::string& viewParent, const std::optional<std::string>& sectionPrefabName,
    bool isIncrementMapSectionI, float offsetX) {
    // Found before the section is created, because the new section may bring a free slot of its
    // own.
    GameEntity* slot = contexts.Services.Levels->GetMapSlotEnt(contexts, contexts.game);
    if (isIncrementMapSectionI) {
        contexts.gameState.ReplaceLevel_SectionNextI(contexts.gameState.level_SectionNextI().Value + 1);
    }
    return LoadMapSectionInternal(contexts, viewParent, sectionPrefabName.value_or(kUnnamedSection), slot, offsetX);
}

std::vector<GameEntity*> LoadLevelSectionFromPrefabSystem::LoadMapSectionInternal(Contexts& contexts,
                                                                                  const std::string& viewParent,
                                                                                  const std::string& sectionPrefabName,
                                                                                  GameEntity* slot, float offsetX) {
    const float slotX = slot ? contexts.Services.Helper->GetRelativePos(contexts, *slot).x : 0;
    const std::vector<GameEntity*> entities = contexts.Services.GameEnt->CreatePrefabEnts(
        contexts, sectionPrefabName, /*isPooled=*/false, contexts.Services.ViewParents->Get(viewParent),
        /*worldPositionStays=*/false);

    const auto found = std::ranges::find_if(entities, [](const GameEntity* ent) { return ent->isMapSection_Pivot(); });
    // A section without a pivot ends the load here, before the slot is marked as filled.
    if (found == entities.end()) throw Error("The section \"" + sectionPrefabName + "\" has no pivot");
    GameEntity& pivot = **found;
    const int pivotId = pivot.id().Value;

    if (slot) slot->ReplaceMapSection_Slot_FilledByPivot(pivotId);
    Vec3 position = pivot.tr().Value->PosLocal();
    // Only x is changed, and it is rounded to a whole number. With the slot at 20.4, the pivot at
    // -3 and no extra offset, 23.4 becomes 23.
    position.x = std::nearbyint(slotX - position.x + offsetX);
    pivot.tr().Value->PosLocal(position);

    for (GameEntity* entity : entities) {
        // Ties the rest of the section to its pivot by id; the pivot itself carries no such link.
        if (entity != &pivot) entity->ReplaceMapSection_Child(pivotId);
    }
    // Issued last, when the section is in place and its links are set, since other systems act on
    // this command.
    contexts.Services.CmdEnt->MapSection_IdLoaded(contexts, pivotId);
    return entities;
}

void OnLoadLevelSection_SetLevelEnemyTotal_System::Handle(CmdEntity&) {
    const auto& enemies = _contexts.game.GetGroup(GameMatcher::Enemy().NoneOf(GameMatcher::Destroy()));
    // Counts the living enemies of the whole game, not just the new section's, and so replaces the
    // old total instead of adding to it.
    _contexts.gameState.ReplaceLevel_Enemy_Total(enemies.count());
}

void OnMapSectionLoaded_PlacePlayersAtSpawnPoints_System::Handle(CmdEntity&) {
    std::vector<GameEntity*> points =
        _contexts.game.GetGroup(GameMatcher::SpawnPoint().NoneOf(GameMatcher::Destroy())).GetEntities();
    ListExtensions::Shuffle(points);

    size_t next = 0;
    for (GameEntity& player : _contexts.Services.Groups->Game_Player_None_Destroy()) {
        // Each player takes the next shuffled point, so no two share one. There must be at least
        // as many points as players, or at() throws.
        player.tr().Value->PosWorld(points.at(next++)->tr().Value->PosWorld());
    }
}

void OnGameStart_Begin_ShouldLoadMapSection_System::Handle(CmdEntity&) {
    const float heroX = CurHero(_contexts).tr().Value->PosWorld().x;
    for (const GameEntity& slot : _contexts.Services.Groups->Game_MapSlot_None_Destroy()) {
        // One slot far enough to the right is enough to ask for nothing.
        if (slot.tr().Value->PosWorld().x - heroX > kSlotAheadMargin) return;
    }
    _contexts.Services.CmdEnt->ShouldLoadMapSection(_contexts);
}

OnGameStartRestart_SetCurCameraToGameInit_System::OnGameStartRestart_SetCurCameraToGameInit_System(Contexts& contexts)
    : ReactiveSystem(contexts.cmd, CmdMatcher::AnyOf(CmdMatcher::GameStart_Begin(), CmdMatcher::GameRestart_Begin())),
      _contexts(contexts) {}

// Runs once per batch, however many start and restart commands it holds.
void OnGameStartRestart_SetCurCameraToGameInit_System::Execute(Batch<CmdEntity>) {
    _contexts.Services.Cam->SetCurCamera(CamIds::Game);
}
