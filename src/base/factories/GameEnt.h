// The entity factory: makes game entities from prototype names, and from the entity lists of scenes and templates.
#pragma once

#include "schema/Contexts.h"

class GameEnt : public Object, public IGameEntService {
public:
    // From now on the root objects of every scene that is loaded create their entities.
    static void InitSceneEntsLoader(Contexts& contexts);

    // Copies the template "resources/<resId>" into `instance` and creates its entities. An unknown id is logged, and
    // gives no object and no entities.
    static std::vector<GameEntity*> CreateEntsFromResId(Contexts& contexts, const std::string& resId,
                                                        Ref<SceneObject>& instance, Ref<SceneObject> parent);
    static std::vector<GameEntity*> CreateEntsFromResId(Contexts& contexts, const std::string& resId,
                                                        Ref<SceneObject>& instance, Ref<SceneObject> parent,
                                                        Vec3 posWorld, Quat rotWorld);

    // The scene's objects stand where it puts them, whatever the origin.
    void CreateSceneEnts(Contexts& contexts, const std::string& sceneName, Vec3 origin) override;
    std::vector<GameEntity*> CreatePrefabEnts(Contexts& contexts, const std::string& prefabId, bool isPooled,
                                              Ref<SceneObject> parent, bool worldPositionStays) override;
    std::vector<GameEntity*> CreateEntList(Contexts& contexts, Ref<SceneObject> instance) override;
    GameEntity& Create(Contexts& contexts, const std::string& protoName, GameContext& context, bool addView,
                       std::optional<Vec3> posLocal_init = {}, std::optional<Quat> rotLocal_init = {},
                       std::optional<Vec3> scaleLocal_init = {}) override;
    GameEntity& MapSlot(Contexts& contexts, GameContext& context, Vec3 posLocal) override;
    GameEntity& MapPivot(Contexts& contexts, GameContext& context, Vec3 posLocal) override;
    GameEntity& GameSession(Contexts& contexts) override;
    GameEntity& AddOrReplaceEquipEnt(Contexts& contexts, GameEntity& ownerEnt, Equip_Group equipGroup,
                                     int levelI) override;
    GameEntity& AddEquipEnt_Head(Contexts& contexts, GameEntity& ownerEnt, int visualI) override;

    // Building blocks for levels with shooting.
    static GameEntity& CommonBoss(GameContext& context);
    static GameEntity& CommonWeapon(GameContext& context, const std::string& projectileEntId);
    static GameEntity& Weapon_Player(GameContext& context);
    static GameEntity& Weapon_Enemy(GameContext& context);
    static GameEntity& CommonProjectile(GameContext& context);
    // Asks for the death of those whose local height is within the bounds, both included.
    static void KillRange(const Group<GameEntity>& group, float minY, float maxY, const std::string& reason);

private:
    GameEntity& CreateEquipment(Contexts& contexts, const std::string& protoName, GameEntity& ownerEnt,
                                Equip_Group equipGroup);
};
