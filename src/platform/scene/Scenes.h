// Loading, unloading and searching scenes. The scene "X" is the content entry "scenes/X". Loads and unloads are carried
// out at the start of a later frame, in the order they were asked for.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/SceneObject.h"

namespace engine {

struct Scene : Object {
    std::string name;
    std::vector<Ref<SceneObject>> roots;  // Kept by the objects themselves; copy it to walk it while they change.
    bool isUnloading = false;

    [[nodiscard]] std::string Describe() const override { return name; }
};

// A load in progress. A scene that cannot be loaded is reported on standard error, and its load is never done.
struct SceneLoad {
    bool allowActivation = true;  // While false the load waits at 0.9, and holds up all that were asked for later.
    float progress = 0;
    bool isDone = false;  // Its behaviours have been created, enabled and started.
    Ref<Scene> scene;
};

enum class LoadMode { Additive, Single };

namespace Scenes {

std::shared_ptr<SceneLoad> Load(std::string name, LoadMode mode = LoadMode::Additive);
// For the first scene of a run, which has no frame to wait for. Unset if it cannot be loaded.
Ref<Scene> LoadNow(const std::string& name, LoadMode mode = LoadMode::Additive);
// Touches only a loaded copy that is not already going, never a pending load. False if there is none.
bool Unload(std::string_view name);

// A loaded copy that is not going; else unset.
[[nodiscard]] Ref<Scene> Find(std::string_view name);
// Where new root objects go: the first scene, until another is made active or that one is unloaded.
[[nodiscard]] Ref<Scene> active();
void SetActive(Ref<Scene> scene);
// A scene of no content that is never unloaded, for what must outlive a single-mode load.
[[nodiscard]] Scene& persistent();

// Raised when a scene's behaviours have been created and enabled, before they are started.
[[nodiscard]] Event<Scene&>& loaded();

// The roots of all scenes, in load order.
[[nodiscard]] std::vector<Ref<SceneObject>> Roots();
[[nodiscard]] int CountObjects();

// These search the active objects of all scenes.
[[nodiscard]] Ref<SceneObject> FindObject(std::string_view name);
[[nodiscard]] Ref<SceneObject> FindWithTag(std::string_view tag);

template <class T>
[[nodiscard]] std::vector<Ref<T>> FindAll(bool includeInactive = false) {
    std::vector<Ref<T>> all;
    for (const Ref<SceneObject>& root : Roots()) {
        if (!includeInactive && !root->activeSelf()) continue;
        const std::vector<Ref<T>> found = root->FindAllInChildren<T>(includeInactive);
        all.insert(all.end(), found.begin(), found.end());
    }
    return all;
}

template <class T>
[[nodiscard]] Ref<T> FindFirst(bool includeInactive = false) {
    const std::vector<Ref<T>> all = FindAll<T>(includeInactive);
    return all.empty() ? Ref<T>() : all.front();
}

// For the engine.
void RunPending();
void UnloadAll();

}  // namespace Scenes

}  // namespace engine
