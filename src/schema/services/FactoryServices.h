// The services that make entities and their views, and that find them again.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "schema/generated/Entities.h"
#include "schema/generated/ICmdEntService.h"  // From CmdEntService.commands beside this file.

// The entity factory.
struct IGameEntService {
    virtual ~IGameEntService() = default;

    // Loads the scene beside the others; its entities are made once it is loaded.
    virtual void CreateSceneEnts(Contexts& contexts, const std::string& sceneName, Vec3 origin) = 0;
    // Makes an object from a template, and the entities that its entity lists describe.
    virtual std::vector<GameEntity*> CreatePrefabEnts(Contexts& contexts, const std::string& prefabId, bool isPooled,
                                                      Ref<SceneObject> parent, bool worldPositionStays) = 0;
    virtual std::vector<GameEntity*> CreateEntList(Contexts& contexts, Ref<SceneObject> instance) = 0;
    // An unknown prototype is an error.
    virtual GameEntity& Create(Contexts& contexts, const std::string& protoName, GameContext& context, bool addView,
                               std::optional<Vec3> posLocal_init = {}, std::optional<Quat> rotLocal_init = {},
                               std::optional<Vec3> scaleLocal_init = {}) = 0;
    virtual GameEntity& MapSlot(Contexts& contexts, GameContext& context, Vec3 posLocal) = 0;
    virtual GameEntity& MapPivot(Contexts& contexts, GameContext& context, Vec3 posLocal) = 0;
    virtual GameEntity& GameSession(Contexts& contexts) = 0;
    // Also refreshes the owner's power.
    virtual GameEntity& AddOrReplaceEquipEnt(Contexts& contexts, GameEntity& ownerEnt, Equip_Group equipGroup,
                                             int levelI) = 0;
    virtual GameEntity& AddEquipEnt_Head(Contexts& contexts, GameEntity& ownerEnt, int visualI) = 0;
};

// Each operation makes a pre-command, which lives until the pre-command systems have run.
struct IPreEntService {
    virtual ~IPreEntService() = default;

    virtual PreEntity& NewRecordEvnt(Contexts& contexts) = 0;
    virtual PreEntity& BuyChar(Contexts& contexts) = 0;
    virtual PreEntity& GameFinishBegin(Contexts& contexts) = 0;
    virtual PreEntity& Coins_Collected(Contexts& contexts, int coins, int id_GameEnt) = 0;
    virtual PreEntity& Audio_Ui_PlaySoundId(Contexts& contexts, const std::string& soundId) = 0;
    virtual PreEntity& Audio_Ui_StopSoundId(Contexts& contexts, const std::string& soundId) = 0;
};

// Makes triggers that serve a game entity and die with it.
struct ITrigEntService {
    virtual ~ITrigEntService() = default;

    // Flags the entity Destroy after that many seconds.
    virtual TrigEntity& Lifetime(Contexts& contexts, float sec, GameEntity& gameEnt) = 0;
    virtual TrigEntity& RecreateChargeTimer(Contexts& contexts, GameEntity& ent, float totalSec, float secPassed) = 0;
    virtual TrigEntity& SpawnTimer(Contexts& contexts, GameEntity& spawnerEnt, int count, float intervalSec,
                                   Ref<EntConfig_Base_SObj> entConfig) = 0;
};

// Shared groups. A name reads: context, components that must be there, and after None those that must not.
struct IGroupService {
    virtual ~IGroupService() = default;

    virtual Group<GameEntity>& Game_MapSlot_None_Destroy() const = 0;
    virtual Group<GameEntity>& Game_MapPivot_None_Destroy() const = 0;
    virtual Group<GameEntity>& Game_Player_None_Destroy() const = 0;
    virtual Group<GameEntity>& Game_Player_PlayerCur_None_Destroy() const = 0;
    virtual Group<GameEntity>& Game_EquipGroup_Owner_None_Destroy() const = 0;
    virtual Group<GameEntity>& Game_Enemy_None_Dead_Destroy() const = 0;
    virtual Group<GameEntity>& Game_Material_ScoreGiver_None_Destroy() const = 0;
    virtual Group<CmdEntity>& Cmd_GameStart_Begin_GameRestart_Begin() const = 0;
    virtual Group<GameEntity>& Game_GameSession_None_Destroy() const = 0;
};

// The table of object templates.
struct IPrefabHolder {
    virtual ~IPrefabHolder() = default;

    virtual void Init() = 0;
    // Fills the pool for every template that asks for copies in advance.
    virtual void PreloadPrefabs(Contexts& contexts) = 0;
    virtual Ref<SceneObject> Get(const std::string& key) = 0;
    virtual void Add(const std::string& key, Ref<SceneObject> value) = 0;
};

struct IPrefabPoolService {
    virtual ~IPrefabPoolService() = default;

    // Adds copies until the template's pool holds at least that many.
    virtual void Preload(Contexts& contexts, const std::string& prefabId, int totalCount) = 0;
    virtual Ref<SceneObject> Acquire(Contexts& contexts, const std::string& prefabId, Ref<SceneObject> parent,
                                     bool worldPositionStays) = 0;
    // Destroys an object that does not come from a pool.
    virtual void Release(Contexts& contexts, Ref<SceneObject> instance) = 0;
};

struct ICreateReleaseViewService {
    virtual ~ICreateReleaseViewService() = default;

    virtual Ref<SceneObject> CreateView(Contexts& contexts, const std::string& prefabId, bool isPooled,
                                        Ref<SceneObject> parent, bool worldPositionStays) = 0;
    // Runs the unlink hooks and lets the object go, as the entity's view flags ask.
    virtual void ReleaseView(Contexts& contexts, GameEntity& ent) = 0;
    // Activates and links the object, gives the entity View and Tr, and runs the link hooks.
    virtual void AttachView(Contexts& contexts, GameEntity& ent, Ref<SceneObject> inst) = 0;
};

struct IViewParentService {
    virtual ~IViewParentService() = default;

    virtual Ref<SceneObject> Get(const std::string& viewParentKey) = 0;
    virtual void Set(const std::string& viewKey, Ref<SceneObject> gameObj) = 0;
};

// Look-ups and small jobs that many systems share.
struct IHelperService {
    virtual ~IHelperService() = default;

    virtual std::vector<GameEntity*> GetEntsSortedByPosWorldX(const Group<GameEntity>& group_) = 0;
    virtual void Shoot(Contexts& contexts, GameEntity& ent) = 0;
    virtual int CalcToyPrice(Contexts& contexts) = 0;

    // Null when there is none.
    virtual GameEntity* GetCurPlayerEnt(Contexts& contexts) = 0;
    virtual GameEntity* GetCurEnemyEnt(Contexts& contexts) = 0;
    virtual GameEntity* GetPrevEnemyEnt(Contexts& contexts) = 0;

    virtual int GetLevelCurI(Contexts& contexts) = 0;
    virtual bool IsEnemy_CurType(Contexts& contexts, const std::string& enemy_Type) = 0;
    virtual bool IsCurFightMode(Contexts& contexts, const std::string& value) = 0;
    virtual bool IsLevelFinishLoaded(Contexts& contexts) = 0;
    virtual GameEntity* GetLevelFinish(Contexts& contexts) = 0;
    virtual int ResetScoreModCur(Contexts& contexts) = 0;
    virtual int CalcSkinI(Contexts& contexts) = 0;
    virtual void RefreshSkinI(Contexts& contexts) = 0;
    virtual void RefreshCurCam(Contexts& contexts) = 0;
    virtual Vec3 GetRelativePos(Contexts& contexts, GameEntity& ent) = 0;
    // Also counts the part as collected.
    virtual GameEntity& SpawnTrophyPart(Contexts& contexts, Vec3 pos, const std::string& resId) = 0;
    virtual void SpawnCoins001(Contexts& contexts, Vec3 pos, int count) = 0;
    virtual void SpawnCoins002(Contexts& contexts, Vec3 pos, int count) = 0;
    // Steps to the hero's next look, and from the last to the first.
    virtual void SwitchPlayerGender(Contexts& contexts) = 0;
};
