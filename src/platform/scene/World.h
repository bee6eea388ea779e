// Owns every scene object and drives the life cycle of their behaviours. Internal to the platform.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/PerRun.h"
#include "platform/scene/SceneObject.h"

namespace engine {

class Twins;

class World {
public:
    static World& current() { return PerRun<World>(); }

    // Objects are made outside all scenes, where their behaviours hear nothing. Templates stay there.
    SceneObject& MakeObject(std::string name, const SceneObject* relative = nullptr);
    SceneObject& Copy(const SceneObject& original);
    static void Place(SceneObject& object, Ref<SceneObject> parent, Keep keep);
    // Makes the children of `holder` the scene's roots, activates them together, and drops the holder.
    void Unpack(SceneObject& holder, Scene& scene);

    // Tells the behaviours at and below an object that it has become active or inactive, if it has.
    void RefreshActivity(SceneObject& object);
    void Enlist(Behaviour& behaviour);
    void Run(Phase phase);
    void NotifyPause(bool paused);
    void NotifyQuit();

    void DestroyLater(Object& objectOrBehaviour) { _doomed.push_back(objectOrBehaviour); }
    // All are disabled before any is destroyed, and all hear of their end before any handle turns false.
    void DestroyNow(std::span<const Ref<SceneObject>> roots);
    // Destroys what was asked for, and frees what is no longer pinned.
    void EndFrame();

private:
    struct PhaseList {
        std::vector<Ref<Behaviour>> behaviours;
        bool sorted = true;
    };
    // A destroyed object or behaviour that may still be pinned.
    struct Grave {
        std::shared_ptr<detail::Family> family;
        std::unique_ptr<Object> remains;
    };

    void RefreshActivity(std::span<const Ref<SceneObject>> roots);
    SceneObject& CopyShape(const SceneObject& original, SceneObject* parent, Twins& twins);
    void CollectChanged(SceneObject& object);
    template <class Notice>
    void Notify(Notice notice);
    void DestroyNow(Behaviour& behaviour);
    void Bury(SceneObject& object);

    std::vector<std::unique_ptr<SceneObject>> _objects;
    std::array<PhaseList, kPhaseCount> _phases;
    std::vector<Behaviour*> _changed;  // A stack: activations nest.
    std::vector<Ref<Object>> _doomed;
    std::vector<Grave> _graves;
};

}  // namespace engine
