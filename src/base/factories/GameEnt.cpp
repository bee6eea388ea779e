/*
 * Makes game entities in two ways. Create runs a named prototype's builder on a new entity and can
 * give it a view, while scenes, resources and prefabs bring objects whose CreateEntList makes the
 * entities. Scene loading is indirect: CreateSceneEnts just starts the load, and the handler that
 * InitSceneEntsLoader registered does the rest, so that registration has to come first. Equipment
 * is built on Create and tied to its owner, and the helpers for levels with shooting fill in their
 * components directly.
 */
#include "base/factories/GameEnt.h"

#include "base/factories/CreateEntList.h"
#include "base/factories/Prototypes.h"
#include "base/ids/Ids.h"
#include "platform/content/Content.h"
#include "platform/core/Log.h"
#include "platform/scene/Scenes.h"
#include "schema/EntityIds.h"

namespace {

void OnSceneLoaded(Contexts& contexts, Scene& scene) {
    // A copy, because creating entities can add and move roots.
    for (const Ref<SceneObject>& root : std::vector(scene.roots)) {
        // Refreshing comes before the entities of this root are created, so the list works from
        // creators collected anew. Roots are handled one at a time, so a later root is refreshed
        // when earlier ones already have their entities.
        for (const Ref<IRefresh>& refresh : root->FindAll<IRefresh>()) refresh->Refresh(contexts);
        const Ref<CreateEntList> list = root->Find<CreateEntList>();
        if (!list) continue;
        // Each entity is marked with the name of the scene it came from.
        for (GameEntity* ent : list->CreateEnts(contexts)) ent->AddScene_Child(scene.name);
    }
}

// Shared by both forms of CreateEntsFromResId; `placement` is passed on unchanged to Instantiate
// and so selects its overload. `instance` is set before the entities are created.
template <class... Placement>
std::vector<GameEntity*> CreateFromResource(Contexts& contexts, const std::string& resId, Ref<SceneObject>& instance,
                                            const Placement&... placement) {
    const Ref<SceneObject> resource = Content::FindResource(resId);
    if (!resource) {
        Log::Error("Res = null: \"" + resId + "\"");
        // Clears what the caller passed in, so that an object from an earlier call is not taken
        // for the new copy.
        instance = nullptr;
        return {};
    }
    instance = Instantiate(resource, placement...);
    return contexts.Services.GameEnt->CreateEntList(contexts, instance);
}

}  // namespace

void GameEnt::InitSceneEntsLoader(Contexts& contexts) {
    // The handler holds `contexts` by reference, so it must outlive the subscription.
    Scenes::loaded().Add([&contexts](Scene& scene) { OnSceneLoaded(contexts, scene); });
}

std::vector<GameEntity*> GameEnt::CreateEntsFromResId(Contexts& contexts, const std::string& resId,
                                                      Ref<SceneObject>& instance, Ref<SceneObject> parent) {
    return CreateFromResource(contexts, resId, instance, parent);
}

std::vector<GameEntity*> GameEnt::CreateEntsFromResId(Contexts& contexts, const std::string& resId,
                                                      Ref<SceneObject>& instance, Ref<SceneObject> parent,
                                                      Vec3 posWorld, Quat rotWorld) {
    return CreateFromResource(contexts, resId, instance, posWorld, rotWorld, parent);
}

// Returns no entities, since they are made by the scene handler once the scene has loaded.
void GameEnt::CreateSceneEnts(Contexts&, const std::string& sceneName, Vec3) { Scenes::Load(sceneName); }

std::vector<GameEntity*> GameEnt::CreatePrefabEnts(Contexts& contexts, const std::string& prefabId, bool isPooled,
                                                   Ref<SceneObject> parent, bool worldPositionStays) {
    ICreateReleaseViewService& views = *contexts.Services.CreateReleaseView;
    return CreateEntList(contexts, views.CreateView(contexts, prefabId, isPooled, parent, worldPositionStays));
}

std::vector<GameEntity*> GameEnt::CreateEntList(Contexts& contexts, Ref<SceneObject> instance) {
    // The instance has to carry the list on it. The leading :: is needed because inside this class
    // the plain name means the method, not the type.
    return instance->Get<::CreateEntList>()->CreateEnts(contexts);
}

GameEntity& GameEnt::Create(Contexts& contexts, const std::string& protoName, GameContext& context, bool addView,
                            std::optional<Vec3> posLocal_init, std::optional<Quat> rotLocal_init,
                            std::optional<Vec3> scaleLocal_init) {
    // Looked up before the entity is made, so an unknown name throws without leaving an empty
    // entity in the context.
    const Prototypes::Builder build = Prototypes::Find(protoName);
    if (!build) throw NotImplementedError(protoName);

    GameEntity& ent = context.CreateEntity();
    build(contexts, ent);
    ent.AddProtoName(protoName);
    // The placement is applied after the builder, so a value given by the caller wins over the
    // prototype's, and one left out keeps whatever the builder set.
    if (posLocal_init) ent.ReplaceTr_PosLocal(*posLocal_init);
    if (rotLocal_init) ent.ReplaceTr_RotLocal(*rotLocal_init);
    if (scaleLocal_init) ent.ReplaceTr_ScaleLocal(*scaleLocal_init);

    // Comes last, because the prefab id and the pooling flag are set by the builder. An entity
    // without a prefab id, or one that the builder already gave a view, is left as it is.
    if (addView && ent.hasPrefabId() && !ent.hasView()) {
        ICreateReleaseViewService& views = *contexts.Services.CreateReleaseView;
        const Ref<SceneObject> view = views.CreateView(contexts, ent.prefabId().Value, ent.isPooledPrefab(),
                                                       /*parent=*/nullptr, /*worldPositionStays=*/false);
        views.AttachView(contexts, ent, view);
    }
    return ent;
}

// Calls the builder directly instead of going through Create, so no prototype name is added here
// and no view is attached here. MapPivot does the same.
GameEntity& GameEnt::MapSlot(Contexts& contexts, GameContext& context, Vec3 posLocal) {
    GameEntity& ent = context.CreateEntity();
    Prototypes::MapSlot(contexts, ent);
    ent.AddTr_PosLocal(posLocal);
    return ent;
}

GameEntity& GameEnt::MapPivot(Contexts& contexts, GameContext& context, Vec3 posLocal) {
    GameEntity& ent = context.CreateEntity();
    Prototypes::MapPivot(contexts, ent);
    ent.AddTr_PosLocal(posLocal);
    return ent;
}

GameEntity& GameEnt::GameSession(Contexts& contexts) {
    GameEntity& ent = contexts.game.CreateEntity();
    ent.isGameSession(true);
    return ent;
}

// The owner's id records whom the equipment belongs to, and DestroyWith ties its lifetime to the
// owner's, so the owner needs its id before this call.
GameEntity& GameEnt::CreateEquipment(Contexts& contexts, const std::string& protoName, GameEntity& ownerEnt,
                                     Equip_Group equipGroup) {
    GameEntity& ent = Create(contexts, protoName, contexts.game, /*addView=*/false);
    ent.AddOwner(ownerEnt.id().Value);
    ent.AddEquip_Group(equipGroup);
    DestroyWithExtensions::DestroyWith(ent, contexts, ownerEnt);
    return ent;
}

GameEntity& GameEnt::AddOrReplaceEquipEnt(Contexts& contexts, GameEntity& ownerEnt, Equip_Group equipGroup,
                                          int levelI) {
    IEquipService& equip = *contexts.Services.Equip;
    GameEntity* found = equip.FindEquipEnt(contexts, ownerEnt, equipGroup);
    GameEntity& ent = found ? *found : CreateEquipment(contexts, EntIds::EquipEnt001, ownerEnt, equipGroup);
    // A new entity gets its level without a look at the old one, which it may not have; the order
    // of the two tests matters. An existing one already at the level asked for is left alone.
    if (!found || ent.equip_LevelI().Value != levelI) equip.ReplaceEquip_LevelI(contexts, ent, levelI);
    // Recalculated even when the level did not change, and after the level is set, so that the
    // owner's power is worked out from the new equipment.
    ownerEnt.ReplacePower(static_cast<float>(contexts.Services.Config->Calc_Power(contexts, ownerEnt, /*levelI=*/-1)));
    return ent;
}

// Unlike AddOrReplaceEquipEnt, this does not look for an existing entity, so a second call makes a
// second one, and the owner's power is left as it was.
GameEntity& GameEnt::AddEquipEnt_Head(Contexts& contexts, GameEntity& ownerEnt, int visualI) {
    GameEntity& ent = CreateEquipment(contexts, EntIds::Equip_Head, ownerEnt, Equip_Group::Head);
    ent.ReplaceEquip_VisualLevelI(visualI);
    return ent;
}

GameEntity& GameEnt::CommonBoss(GameContext& context) {
    GameEntity& ent = context.CreateEntity();
    // The current and total values start out equal; code that changes one here has to change the
    // other for the boss to begin at full.
    ent.AddHp(5);
    ent.AddHp_Total(5);
    ent.isPooledPrefab(true);
    ent.isDead_DontDestroy(true);
    return ent;
}

// Stores just the id of the projectile's prototype; no projectile is created here. The player and
// enemy forms below differ in that id alone.
GameEntity& GameEnt::CommonWeapon(GameContext& context, const std::string& projectileEntId) {
    GameEntity& ent = context.CreateEntity();
    ent.isWeapon(true);
    ent.AddWeapon_ProjectileEntId(projectileEntId);
    return ent;
}

GameEntity& GameEnt::Weapon_Player(GameContext& context) { return CommonWeapon(context, EntIds::Projectile001); }

GameEntity& GameEnt::Weapon_Enemy(GameContext& context) { return CommonWeapon(context, EntIds::Projectile001_Enemy); }

// Fills in the entity without a prototype builder, so the pooled prefab is named here; the view
// itself is not created by this method.
GameEntity& GameEnt::CommonProjectile(GameContext& context) {
    GameEntity& ent = context.CreateEntity();
    ent.isProjectile(true);
    ent.AddHp_DamageGiver(1000);
    ent.AddView_State_RendererEnabled(true);
    Prototypes::PooledView(ent, PrefabIds::Projectile001);
    return ent;
}

// Marks entities with the reason and does not destroy them itself. With bounds of -2 and 3, a
// height of 3 is marked and 3.1 is not; if `minY` is above `maxY`, none are. Members of the group
// need a local position, since it is read without a test.
void GameEnt::KillRange(const Group<GameEntity>& group, float minY, float maxY, const std::string& reason) {
    for (GameEntity& ent : group) {
        const float y = ent.tr_PosLocal().Value.y;
        if (y >= minY && y <= maxY) ent.ReplaceIsKilledComp(reason);
    }
}
