/*
 * Builds, activates, runs and destroys scene objects and their behaviours. An object starts
 * outside all scenes; once it belongs to one, RefreshActivity finds what became active, then
 * creates and enables it. Enlist puts a behaviour into the list of each phase it takes part in,
 * and Run calls it from there. DestroyLater leaves the work to EndFrame, where DestroyNow gives
 * the last callbacks and moves the remains to the graves, to be freed once their family is no
 * longer pinned.
 */
#include "platform/scene/World.h"

#include "platform/content/TypeRegistry.h"
#include "platform/scene/Scenes.h"

namespace engine {

namespace {

// Stable, and free of allocation while nothing is out of place, which is nearly always.
template <class Range, class Order>
void SortBy(Range&& range, Order order) {
    if (!std::ranges::is_sorted(range, {}, order)) std::ranges::stable_sort(range, {}, order);
}

}  // namespace

SceneObject& World::MakeObject(std::string name, const SceneObject* relative) {
    SceneObject& object = *_objects.emplace_back(new SceneObject);
    object.name = std::move(name);
    // The family decides when a destroyed object's memory goes, so all parts of one copied tree
    // share theirs.
    object._family = relative ? relative->_family : std::make_shared<detail::Family>();
    object._worldIndex = _objects.size() - 1;
    return object;
}

SceneObject& World::Copy(const SceneObject& original) {
    Twins twins;
    // The whole tree is built first, so that each original has its twin on record before
    // CopyFields runs.
    SceneObject& copy = CopyShape(original, nullptr, twins);
    twins.CopyFields();
    return copy;
}

SceneObject& World::CopyShape(const SceneObject& original, SceneObject* parent, Twins& twins) {
    SceneObject& copy = MakeObject(original.name, parent);
    twins.Add(original, copy);
    copy.tag = original.tag;
    copy._activeSelf = original._activeSelf;
    copy._localPosition = original._localPosition;
    copy._localRotation = original._localRotation;
    copy._localScale = original._localScale;
    copy._parent = parent;

    for (const auto& behaviour : original._behaviours) {
        const TypeInfo& type = TypeRegistry::current().Get(*behaviour);
        Behaviour& twin = copy.Add(std::unique_ptr<Behaviour>(static_cast<Behaviour*>(type.create().release())));
        twin._enabled = behaviour->_enabled;
        twin.label = behaviour->label;
        twins.Add(*behaviour, twin, &type);
    }
    for (const Ref<SceneObject>& child : original._children) copy._children.push_back(CopyShape(*child, &copy, twins));
    return copy;
}

void World::Place(SceneObject& object, Ref<SceneObject> parent, Keep keep) {
    object.Attach(parent, Scenes::active(), keep);
}

void World::Unpack(SceneObject& holder, Scene& scene) {
    // Taken out before the holder is buried, and kept apart from scene.roots, which callbacks may
    // change while the roots are activated.
    const std::vector<Ref<SceneObject>> roots = std::exchange(holder._children, {});
    for (const Ref<SceneObject>& root : roots) {
        root->_parent = nullptr;
        root->_scene = scene;
    }
    scene.roots = roots;
    Bury(holder);
    RefreshActivity(roots);
}

void World::RefreshActivity(SceneObject& object) {
    const Ref<SceneObject> root = object;
    RefreshActivity({&root, 1});
}

// Gathers and sorts the changed behaviours, then goes through all of them to create before it
// enables any. A callback may cause a nested call, which pushes behind this range and shrinks back
// to its own start: with 3 entries here, it uses index 3 onward and leaves 0 to 2 alone. Hence
// indexes, as the vector may move when it grows.
void World::RefreshActivity(std::span<const Ref<SceneObject>> roots) {
    const size_t first = _changed.size();
    for (const Ref<SceneObject>& root : roots) CollectChanged(*root);
    const size_t end = _changed.size();
    SortBy(std::span(_changed).subspan(first), &Behaviour::order);

    // A callback may switch objects again, so each behaviour looks at the state it finds at its turn.
    for (size_t i = first; i < end; ++i) _changed[i]->CreateIfDue();
    for (size_t i = first; i < end; ++i) _changed[i]->EnableOrDisable();
    _changed.resize(first);
}

void World::CollectChanged(SceneObject& object) {
    const bool above = object._parent ? object._parent->_activeInHierarchy : static_cast<bool>(object._scene);
    const bool active = above && object._activeSelf && !object._dying;
    // Children take their state from this one, so if it is unchanged nothing below needs a visit;
    // if it changed, the flag must be set before they read it.
    if (active == object._activeInHierarchy) return;
    object._activeInHierarchy = active;
    for (const auto& behaviour : object._behaviours) {
        if (!active) behaviour->StopAllRoutines();
        _changed.push_back(behaviour.get());
    }
    for (const Ref<SceneObject>& child : object._children) CollectChanged(*child);
}

void World::Enlist(Behaviour& behaviour) {
    for (int phase = 0; phase < kPhaseCount; ++phase) {
        // Passes over phases already listed, so that no list gets a behaviour twice: wanting 0110
        // while listed under 0010 adds only 0100.
        if ((behaviour._phases & ~behaviour._listedPhases & Behaviour::Bit(static_cast<Phase>(phase))) == 0) continue;
        _phases[phase].behaviours.push_back(behaviour);
        _phases[phase].sorted = false;
    }
    behaviour._listedPhases |= behaviour._phases;
}

void World::Run(Phase phase) {
    auto& [list, sorted] = _phases[static_cast<int>(phase)];
    const unsigned bit = Behaviour::Bit(phase);
    // Each handle is checked once per turn: the behaviour's memory stays until the end of the frame in any case.
    const auto takesPart = [bit](const Behaviour* b) { return b && b->_live && (b->_phases & bit) != 0; };

    std::erase_if(list, [&](const Ref<Behaviour>& handle) {
        Behaviour* behaviour = handle.get();
        if (takesPart(behaviour)) return false;
        // Cleared so that Enlist can add the behaviour again when it next takes part.
        if (behaviour) behaviour->_listedPhases &= ~bit;
        return true;
    });
    // Sorted before the loop and not during it, which would shift the indexes. Erasing keeps the
    // order, so only Enlist calls for a new sort.
    if (!std::exchange(sorted, true)) {
        SortBy(list, [phase](const Ref<Behaviour>& b) { return phase == Phase::Start ? b->startOrder() : b->order(); });
    }

    // By index: what a callback enables joins at the end, and has its turn in this frame.
    for (size_t i = 0; i < list.size(); ++i) {
        Behaviour* behaviour = list[i].get();
        if (takesPart(behaviour)) Guarded(*behaviour, [&] { behaviour->Run(phase); });
    }
}

template <class Notice>
void World::Notify(Notice notice) {
    std::vector<Ref<Behaviour>> behaviours = Scenes::FindAll<Behaviour>();
    // Negated to go from the highest order to the lowest, as in 5, 0, -10, and widened because the
    // lowest int has no positive counterpart in int.
    SortBy(behaviours, [](const Ref<Behaviour>& behaviour) { return -int64_t{behaviour->order()}; });
    for (const Ref<Behaviour>& behaviour : behaviours) Guarded(behaviour, [&] { notice(*behaviour); });
}

void World::NotifyPause(bool paused) {
    Notify([paused](Behaviour& behaviour) { behaviour.OnPause(paused); });
}

void World::NotifyQuit() {
    Notify([](Behaviour& behaviour) { behaviour.OnQuit(); });
}

void World::DestroyNow(std::span<const Ref<SceneObject>> roots) {
    // Gathered in one flat list beforehand, because Bury clears the children by which the tree is
    // walked.
    std::vector<SceneObject*> objects;
    for (const Ref<SceneObject>& root : roots) {
        root->Walk([&](SceneObject& object) {
            // Marked throughout before RefreshActivity, so that the objects count as inactive and
            // no callback can switch one on again.
            object._dying = true;
            objects.push_back(&object);
        });
    }
    RefreshActivity(roots);

    for (SceneObject* object : objects) {
        for (size_t i = 0; i < object->_behaviours.size(); ++i) {
            Behaviour& behaviour = *object->_behaviours[i];
            if (behaviour._created) Guarded(behaviour, [&] { behaviour.OnDestroy(); });
        }
    }
    // Detached only now, so that OnDestroy still finds the objects in their places.
    for (const Ref<SceneObject>& root : roots) root->Detach();
    for (SceneObject* object : objects) Bury(*object);
}

void World::DestroyNow(Behaviour& behaviour) {
    behaviour.SetEnabled(false);
    behaviour.StopAllRoutines();
    if (behaviour._created) Guarded(behaviour, [&] { behaviour.OnDestroy(); });
    behaviour.MarkDestroyed();

    SceneObject& object = behaviour.object();
    const auto owned = std::ranges::find(object._behaviours, &behaviour, &std::unique_ptr<Behaviour>::get);
    // Kept in a grave rather than freed, since _changed or a call still running may point at the
    // behaviour; the erase then removes an empty slot.
    _graves.push_back({object._family, std::move(*owned)});
    object._behaviours.erase(owned);
}

void World::Bury(SceneObject& object) {
    // Objects of other families may be freed before this one, so it lets go of its neighbours.
    object._parent = nullptr;
    object._children.clear();
    object.MarkDestroyed();
    for (const auto& behaviour : object._behaviours) behaviour->MarkDestroyed();

    // Fills the gap with the last object: of five, burying index 1 moves index 4 there and
    // corrects its _worldIndex. If the object is itself the last, these two lines change nothing.
    std::swap(_objects[object._worldIndex], _objects.back());
    _objects[object._worldIndex]->_worldIndex = object._worldIndex;
    _graves.push_back({object._family, std::move(_objects.back())});
    _objects.pop_back();
}

void World::EndFrame() {
    // By index: a behaviour may destroy more as it goes.
    for (size_t i = 0; i < _doomed.size(); ++i) {
        // Unset when it was asked for twice or has already gone with its parent.
        if (!_doomed[i]) continue;
        if (const Ref<SceneObject> object = _doomed[i].As<SceneObject>()) {
            DestroyNow({&object, 1});
        } else {
            DestroyNow(*_doomed[i].As<Behaviour>());
        }
    }
    _doomed.clear();
    std::erase_if(_graves, [](const Grave& grave) { return grave.family->pin.expired(); });
}

}  // namespace engine
