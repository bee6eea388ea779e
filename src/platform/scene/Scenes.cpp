/*
 * Keeps the scenes of a run and changes which are loaded. Load and Unload only queue an operation,
 * which RunPending carries out in a later frame through LoadNow or UnloadNow. A load copies a
 * template from the content, has World unpack it into a new scene, raises the loaded event and
 * runs the Start phase. The state is one SceneList per run, whose persistent scene stands apart
 * from the loaded ones.
 */
#include "platform/scene/Scenes.h"

#include <fmt/core.h>
#include <deque>
#include <list>

#include "platform/content/Content.h"
#include "platform/core/Log.h"
#include "platform/scene/World.h"
#include "platform/time/Clock.h"

namespace engine {

namespace {

struct Operation {
    int64_t frame = 0;
    Ref<Scene> unload = nullptr;
    std::shared_ptr<SceneLoad> load = nullptr;
    std::string name = "";
    LoadMode mode = LoadMode::Additive;
};

struct SceneList {
    Scene persistent;
    // A list, so that a scene keeps its address while others come and go: objects and callers hold
    // handles to it.
    std::list<Scene> scenes;
    Ref<Scene> active;
    std::deque<Operation> pending;
    Event<Scene&> loaded;
};

SceneList& sceneList() { return PerRun<SceneList>(); }

void Empty(Scene& scene) {
    // Again and again: a behaviour may leave a new object behind as it goes.
    while (!scene.roots.empty()) World::current().DestroyNow(std::vector(scene.roots));
}

void UnloadNow(Scene& scene) {
    // Set before the callbacks run, so that Find no longer gives the scene out; a single-mode load
    // comes here without Unload having set it.
    scene.isUnloading = true;
    Empty(scene);
    sceneList().scenes.remove_if([&](const Scene& other) { return &other == &scene; });
}

void UnloadLoaded() {
    while (!sceneList().scenes.empty()) UnloadNow(sceneList().scenes.back());
}

Ref<SceneObject> FindActive(std::string SceneObject::*text, std::string_view wanted) {
    Ref<SceneObject> found;
    for (const Ref<SceneObject>& root : Scenes::Roots()) {
        root->Walk([&](SceneObject& object) {
            // The walk cannot be stopped from here, so after a find the rest is passed over, and
            // the first match in the order of Roots wins.
            if (!found && object.activeInHierarchy() && object.*text == wanted) found = object;
        });
    }
    return found;
}

}  // namespace

std::shared_ptr<SceneLoad> Scenes::Load(std::string name, LoadMode mode) {
    auto load = std::make_shared<SceneLoad>();
    sceneList().pending.push_back({.frame = Clock::frame(), .load = load, .name = std::move(name), .mode = mode});
    return load;
}

Ref<Scene> Scenes::LoadNow(const std::string& name, LoadMode mode) {
    World& world = World::current();
    Ref<SceneObject> holder;
    try {
        // Copied before anything is unloaded, so that a single-mode load that fails leaves the
        // present scenes standing.
        holder = world.Copy(*Content::Load<SceneObject>("scenes/" + name));
    } catch (const std::exception& error) {
        Log::Alert(fmt::format("Cannot load the scene \"{}\": {}", name, error.what()));
        return nullptr;
    }
    if (mode == LoadMode::Single) UnloadLoaded();

    Scene& scene = sceneList().scenes.emplace_back();
    scene.name = name;
    world.Unpack(*holder, scene);
    sceneList().loaded.RaiseGuarded(scene);
    world.Run(Phase::Start);
    return scene;
}

bool Scenes::Unload(std::string_view name) {
    const Ref<Scene> scene = Find(name);
    if (!scene) return false;
    // Marked at once, though it goes later: with two copies of "A" loaded, two calls queue one
    // each and a third returns false.
    scene->isUnloading = true;
    sceneList().pending.push_back({.frame = Clock::frame(), .unload = scene});
    return true;
}

Ref<Scene> Scenes::Find(std::string_view name) {
    for (Scene& scene : sceneList().scenes) {
        if (scene.name == name && !scene.isUnloading) return scene;
    }
    return nullptr;
}

Ref<Scene> Scenes::active() {
    SceneList& list = sceneList();
    if (list.active) return list.active;
    return list.scenes.empty() ? list.persistent : list.scenes.front();
}

void Scenes::SetActive(Ref<Scene> scene) { sceneList().active = scene; }

Scene& Scenes::persistent() { return sceneList().persistent; }

Event<Scene&>& Scenes::loaded() { return sceneList().loaded; }

std::vector<Ref<SceneObject>> Scenes::Roots() {
    std::vector<Ref<SceneObject>> roots = persistent().roots;
    for (const Scene& scene : sceneList().scenes) roots.insert(roots.end(), scene.roots.begin(), scene.roots.end());
    return roots;
}

int Scenes::CountObjects() {
    int count = 0;
    for (const Ref<SceneObject>& root : Roots()) root->Walk([&](SceneObject&) { ++count; });
    return count;
}

Ref<SceneObject> Scenes::FindObject(std::string_view name) { return FindActive(&SceneObject::name, name); }

Ref<SceneObject> Scenes::FindWithTag(std::string_view tag) { return FindActive(&SceneObject::tag, tag); }

void Scenes::RunPending() {
    std::deque<Operation>& pending = sceneList().pending;
    // A request of frame 7 runs in frame 8 at the earliest, so what a callback asks for during
    // this loop stays queued for a later one.
    while (!pending.empty() && pending.front().frame < Clock::frame()) {
        if (const auto& load = pending.front().load; load && !load->allowActivation) {
            load->progress = 0.9f;
            return;
        }
        const Operation next = std::move(pending.front());
        pending.pop_front();
        // The handle is unset if a single-mode load took the scene away first, and then nothing is
        // left to do.
        if (next.unload) UnloadNow(*next.unload);
        if (!next.load) continue;
        next.load->scene = LoadNow(next.name, next.mode);
        next.load->isDone = static_cast<bool>(next.load->scene);
        next.load->progress = next.load->isDone ? 1 : 0;
    }
}

void Scenes::UnloadAll() {
    // The persistent scene is emptied last, so its objects are still there while those of the
    // loaded scenes are destroyed.
    UnloadLoaded();
    Empty(persistent());
}

}  // namespace engine
