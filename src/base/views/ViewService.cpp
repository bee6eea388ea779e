/*
 * Ties a view object to an entity and parts them again. CreateView only supplies the object;
 * AttachView links it, adds View and Tr, and runs the hooks. For an entity marked Destroy, the
 * reactive system sets ReleaseViewFlag, and ReleaseViewSystem then releases the view of each
 * flagged entity. LinkExistingViewSystem is a shorter way in, for an object named by a component:
 * it adds no transform controller.
 */
#include "base/views/ViewService.h"

#include "base/views/ObjectHelpers.h"
#include "base/views/TransformController.h"
#include "platform/entities/EntityLink.h"

namespace {

void RunAfterLink(Contexts& contexts, GameEntity& ent, SceneObject& view) {
    for (const Ref<IAfterLink>& hook : view.FindAll<IAfterLink>()) hook->AfterLink(contexts, ent);
}

// The hooks are guarded: a release that failed would be tried again in every pass, and no entity would ever be
// destroyed again.
void LetGo(Contexts& contexts, GameEntity& ent, SceneObject& view) {
    for (const Ref<IBeforeUnlink>& hook : view.FindAll<IBeforeUnlink>()) {
        Guarded(view, [&] { hook->BeforeUnlink(contexts, ent); });
    }
    // Comes after the hooks, which can still use the link, and before the release, so that no copy
    // is parked with a link to this entity.
    UnlinkEntity(view);
    // Deactivate hides the view where it is and wins if both flags are set. DontChangeActive
    // leaves it as it stands. With neither, it goes to the pool, or is destroyed if the release
    // fails.
    if (ent.isView_AfterUnlink_Deactivate()) {
        view.SetActive(false);
    } else if (!ent.isView_AfterUnlink_DontChangeActive()) {
        if (!Guarded(view, [&] { contexts.Services.PrefabPool->Release(contexts, view); })) view.Destroy();
    }
}

}  // namespace

Ref<SceneObject> CreateReleaseViewService::CreateView(Contexts& contexts, const std::string& prefabId, bool isPooled,
                                                      Ref<SceneObject> parent, bool worldPositionStays) {
    if (isPooled) return contexts.Services.PrefabPool->Acquire(contexts, prefabId, parent, worldPositionStays);
    return Instantiate(contexts.Services.PrefabHolder->Get(prefabId), parent, KeepWorldIf(worldPositionStays));
}

void CreateReleaseViewService::AttachView(Contexts&, GameEntity& ent, Ref<SceneObject> inst) {
    // A pooled copy may have been parked inactive, so the flag is set here.
    inst->SetActive(true);
    LinkEntity(*inst, ent);
    ent.AddView(inst);

    const auto controller = GameObjectExtensions::GetOrAddComponent<EngineTransformController>(*inst);
    ent.AddTr(controller);
    // Needs the link target's components settled before any hook runs: from here on the entity has
    // View, Tr and its local placement.
    controller->Init(_contexts, ent);

    // All of these run before the first AfterLink hook, which can therefore build on what they set
    // up.
    for (const Ref<IPreAfterLink>& hook : inst->FindAll<IPreAfterLink>()) hook->PreAfterLink(_contexts, ent);
    RunAfterLink(_contexts, ent, *inst);
}

void CreateReleaseViewService::ReleaseView(Contexts& contexts, GameEntity& ent) {
    if (ent.hasView()) {
        // With an unset handle there is nothing to let go of, but the components below are still
        // removed.
        if (const Ref<SceneObject> view = ent.view().GameObj) LetGo(contexts, ent, *view);
        // Removed only after LetGo, so that the BeforeUnlink hooks can still reach the controller.
        // A view from LinkExistingViewSystem may have no Tr, hence the test.
        if (ent.hasTr()) ent.RemoveTr();
        ent.RemoveView();
    }
    // Cleared even when there was no view; otherwise the entity would stay in the flagged group
    // and be handled again.
    ent.isReleaseViewFlag(false);
}

FlagReleaseView_IfEntIsDestroy_System::FlagReleaseView_IfEntIsDestroy_System(Contexts& contexts)
    : ReactiveSystem(contexts.game, GameMatcher::AllOf(GameMatcher::View(), GameMatcher::Destroy())),
      _flagged(contexts.game.GetGroup(GameMatcher::ReleaseViewFlag())) {}

void FlagReleaseView_IfEntIsDestroy_System::Execute(Batch<GameEntity> entities) {
    for (GameEntity& entity : entities) entity.isReleaseViewFlag(true);
}

// Clears the flags that no release has cleared, so none is carried into the next pass.
void FlagReleaseView_IfEntIsDestroy_System::Cleanup() {
    for (GameEntity& entity : _flagged) entity.isReleaseViewFlag(false);
}

ReleaseViewSystem::ReleaseViewSystem(Contexts& contexts)
    : _contexts(contexts), _flagged(contexts.game.GetGroup(GameMatcher::ReleaseViewFlag())) {}

void ReleaseViewSystem::Execute() {
    for (GameEntity& entity : _flagged) _contexts.Services.CreateReleaseView->ReleaseView(_contexts, entity);
}

void LinkExistingViewSystem::Execute(Batch<GameEntity> entities) {
    for (GameEntity& entity : entities) {
        const Ref<SceneObject> view = entity.linkExistingView().Value;
        LinkEntity(*view, entity);
        entity.AddView(view);
        // Runs only the AfterLink hooks, not the PreAfterLink ones, and leaves the object's active
        // flag alone.
        RunAfterLink(_contexts, entity, *view);
        entity.RemoveLinkExistingView();
    }
}
