/*
 * Makes scene objects available by key in two separate ways. ViewParents turns each row of its
 * dictionary into an entity with a view, while ViewParentService keeps a map that ViewKey_Set_MBeh
 * adds to through the service interface.
 */
#include "base/views/ViewParents.h"

#include "platform/scene/SingleInstance.h"
#include "schema/Contexts.h"

Ref<ViewParents> ViewParents::Instance() { return SingleInstance<ViewParents>::Get(); }

Ref<SceneObject> ViewParents::Get(const std::string& key) {
    const auto found = _viewParentEntries.Dict().find(key);
    if (found == _viewParentEntries.Dict().end()) throw OutOfRangeError("There is no view parent \"" + key + "\"");
    return found->second;
}

void ViewParents::OnCreate() {
    // Returns before Set, so the first instance stays registered and a second one creates no
    // entities.
    if (const Ref<ViewParents> other = Instance(); other && other.get() != this) return object().Destroy();
    SingleInstance<ViewParents>::Set(this);

    Contexts& contexts = RunningGame();
    for (const auto& [key, view] : _viewParentEntries.Dict()) {
        GameEntity& ent = contexts.game.CreateEntity();
        // The key goes in before the view is attached, so the hooks that run on linking can
        // already read it.
        ent.AddViewParentKey(key);
        contexts.Services.CreateReleaseView->AttachView(contexts, ent, view);
    }
}

Ref<SceneObject> ViewParentService::Get(const std::string& viewParentKey) {
    const auto found = _views.find(viewParentKey);
    if (found != _views.end()) return found->second;
    _contexts.Services.Log->LogError("No view found for key: " + viewParentKey);
    return nullptr;
}

void ViewKey_Set_MBeh::RegisterAt(Contexts& contexts, Moment now) {
    // Both events call this, and only the one chosen in _call registers the object.
    if (now != _call) return;
    if (const Ref<IViewParentService>& parents = contexts.Services.ViewParents) parents->Set(_viewKey, object());
}
