// Building a level at run time from map sections, each laid with its pivot on the free slot of the one before. The
// game's own levels are whole scenes and do not use this.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "fight/flow/FlowSystem.h"

class Levels : public Object, public ILevelService {
public:
    void CleanLevel(Contexts& contexts, GameContext& context) override;
    void Load(Contexts& contexts, GameContext& fromContext, GameEntity* mapPivotEnt, GameContext& toContext,
              GameEntity* mapSlotEnt) override;
    void LoadFromFile(Contexts& contexts, const std::string& fileName, GameContext& toContext) override;
    // The slot that no section has filled yet.
    GameEntity* GetMapSlotEnt(Contexts& contexts, GameContext& context) override;
    GameEntity* GetMapPivotEnt(Contexts& contexts, GameContext& context) override;

    // The local position that lies furthest right, and the top of what reaches highest; zero for an empty group.
    static Vec3 MaxLocalPosX(const Group<GameEntity>& group);
    Vec3 MaxLocalPosYWithOffset(GameContext& context, const Group<GameEntity>& group) override;

    static void OffsetEnt(GameEntity& ent, Vec3 offset);
};

struct LoadLevelSectionFromPrefabSystem : FlowSystem<MapSection_ShouldLoadComponent> {
    using FlowSystem::FlowSystem;
    void Handle(CmdEntity&) override;

    // Makes a section from a template, under the view parent of that key, and answers with its entities.
    static std::vector<GameEntity*> LoadMapSection(Contexts& contexts, const std::string& viewParent,
                                                   const std::optional<std::string>& sectionPrefabName,
                                                   bool isIncrementMapSectionI, float offsetX = 0);

private:
    static std::vector<GameEntity*> LoadMapSectionInternal(Contexts& contexts, const std::string& viewParent,
                                                           const std::string& sectionPrefabName, GameEntity* slot,
                                                           float offsetX);
};

struct OnLoadLevelSection_SetLevelEnemyTotal_System : FlowSystem<MapSection_IdLoaded> {
    using FlowSystem::FlowSystem;
    void Handle(CmdEntity&) override;
};

struct OnMapSectionLoaded_PlacePlayersAtSpawnPoints_System : FlowSystem<MapSection_IdLoaded> {
    using FlowSystem::FlowSystem;
    void Handle(CmdEntity&) override;
};

// Asks for a section unless a slot lies ahead of the hero, that is, to his right.
struct OnGameStart_Begin_ShouldLoadMapSection_System : FlowSystem<GameStart_BeginComponent> {
    using FlowSystem::FlowSystem;
    void Handle(CmdEntity&) override;
};

class OnGameStartRestart_SetCurCameraToGameInit_System : public ReactiveSystem<CmdEntity> {
public:
    explicit OnGameStartRestart_SetCurCameraToGameInit_System(Contexts& contexts);

private:
    void Execute(Batch<CmdEntity>) override;

    Contexts& _contexts;
};
