// The services of the level being played: the level list, its enemy chain, the power bar and match rounds.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "schema/ValueTypes.h"
#include "schema/generated/Entities.h"

namespace engine {
class EntityLink;
class TimelineDirector;
}  // namespace engine

// The enemy chain of the loaded level.
struct ICurMapService {
    virtual ~ICurMapService() = default;

    // Makes the next enemy of the chain the current one.
    virtual void PlaceNextEnemy(Contexts& contexts, bool isPerfectLong) = 0;
    // In meeting order. Prepares the chain if that is still to do.
    virtual const std::vector<Ref<EntityLink>>& GetEnemyEntLinks() = 0;
    virtual void AddEnemy(Ref<EntityLink> entLink) = 0;
    virtual int GetEnemyRegularCount() = 0;
};

struct IPowerBarService {
    virtual ~IPowerBarService() = default;

    // The result of the zone under the pointer.
    virtual HitResult CalcHitResult() = 0;
    virtual void SetZones(const std::vector<PowerBarZoneInfo>& zoneInfos) = 0;
};

struct ILevel {
    virtual ~ILevel() = default;

    virtual std::string ScenePath() const = 0;
};

// The level list.
struct IMapSectionPrefabService {
    virtual ~IMapSectionPrefabService() = default;

    virtual int Boss_RepeatEvery() const = 0;
    virtual void RefreshPrefabs(Contexts& contexts) = 0;
    virtual int GetLevelCount(LevelType levelType) const = 0;
    virtual const ILevel& GetLevel(LevelType levelType, int levelI) const = 0;
    virtual const ILevel& GetCurLevel(Contexts& contexts) const = 0;
};

// Builds a level from map sections, each of which is kept in a context of its own.
struct ILevelService {
    virtual ~ILevelService() = default;

    // Flags every level part Destroy.
    virtual void CleanLevel(Contexts& contexts, GameContext& context) = 0;
    // Copies a section's entities, moved so that its pivot lands on the slot. Pivot and slot may be null.
    virtual void Load(Contexts& contexts, GameContext& fromContext, GameEntity* mapPivotEnt, GameContext& toContext,
                      GameEntity* mapSlotEnt) = 0;
    virtual void LoadFromFile(Contexts& contexts, const std::string& fileName, GameContext& toContext) = 0;
    virtual GameEntity* GetMapSlotEnt(Contexts& contexts, GameContext& context) = 0;
    virtual GameEntity* GetMapPivotEnt(Contexts& contexts, GameContext& context) = 0;
    virtual Vec3 MaxLocalPosYWithOffset(GameContext& context, const Group<GameEntity>& group) = 0;
};

struct ILevelRatingService {
    virtual ~ILevelRatingService() = default;

    virtual int GetRating(int levelI) const = 0;
    virtual std::string GetMessage(int levelI) const = 0;
};

struct IBotService {
    virtual ~IBotService() = default;

    virtual std::string GetRandomName() = 0;
};

// No class implements the interfaces below, and their slots stay empty.

struct IMapSectionService {
    virtual ~IMapSectionService() = default;

    virtual GameContext& GetMapSectionContext(const std::string& mapSectionName) = 0;
    virtual GameContext& GetRandomSectionContext(float offset) = 0;
};

struct IDistanceToSkinIService {
    virtual ~IDistanceToSkinIService() = default;

    virtual int GetSkinI(float distance) = 0;
};

struct IGameDirectorService {
    virtual ~IGameDirectorService() = default;

    virtual Ref<TimelineDirector> GetPlayerFall() = 0;
    virtual Ref<TimelineDirector> GetPlayerBridgeAdd() = 0;
    virtual Ref<TimelineDirector> GetPlayerBridgeGrowEnd() = 0;
    virtual Ref<TimelineDirector> GetPlayerReachedFinish() = 0;
};

struct IPlayerPreviewService {
    virtual ~IPlayerPreviewService() = default;

    virtual void StopAtNextYQuarter(std::function<void()> afterStop) = 0;
    virtual Vec3 GetPlayerRotLocal() = 0;
    virtual void SetActiveCharView(bool value) = 0;
};

struct ISceneObjService {
    virtual ~ISceneObjService() = default;

    virtual void OpenScene(const std::string& sceneName) = 0;
    virtual void CloseScene(const std::string& sceneName) = 0;
};

struct IMatch_Round {
    virtual ~IMatch_Round() = default;

    virtual std::vector<Round_PlayerInfo>& RoundInfos() = 0;
    virtual void RoundInfos(std::vector<Round_PlayerInfo> value) = 0;
};

struct IMatchService {
    virtual ~IMatchService() = default;

    virtual int RoundI() const = 0;
    virtual void RoundI(int value) = 0;
    virtual int RoundCount() const = 0;
    virtual Match_RoundState RoundState() const = 0;
    virtual void RoundState(Match_RoundState value) = 0;
    virtual IMatch_Round& GetRound(int index) = 0;
    virtual void Reset() = 0;
    virtual void PrepareNextRound() = 0;
    virtual void AdvanceRoundI() = 0;
};
