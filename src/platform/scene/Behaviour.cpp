/*
 * Takes a behaviour from creation through enabling to its share of each frame. SetEnabled and
 * SceneObject::Add both end in EnableOrDisable, which works out whether the behaviour should be
 * live and calls a handler only when that differs from the last state. CreateIfDue has to come
 * first, since nothing goes live before it is created. Run turns a phase into the matching virtual
 * call.
 */
#include "platform/scene/Behaviour.h"

#include "platform/content/TypeRegistry.h"
#include "platform/core/Error.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/time/Scheduler.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
    _enabled = enabled;
    // Without an owner only the flag is stored; Add calls EnableOrDisable once it has set one.
    if (_object) EnableOrDisable();
}

void Behaviour::Destroy() { World::current().DestroyLater(*this); }

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!object().activeInHierarchy()) throw Error("A routine cannot start on the inactive object " + object().path());
    return Scheduler::RunOwned(std::move(routine), *this);
}

RoutineHandle Behaviour::CallAfter(float gameSeconds, std::function<void()> action) {
    return StartRoutine(Scheduler::After(gameSeconds, std::move(action)));
}

Pin Behaviour::pin() const { return object().pin(); }

std::string Behaviour::Describe() const {
    const TypeInfo* type = TypeRegistry::current().Find(*this);
    return (_object ? _object->path() + ":" : "") + (type ? type->name : Object::Describe());
}

void Behaviour::CreateIfDue() {
    if (_created || !_object->activeInHierarchy()) return;
    // Set before the call, so that an OnCreate which leads back here is not run twice.
    _created = true;
    Guarded(this, [this] { OnCreate(); });
}

void Behaviour::EnableOrDisable() {
    const bool live = _created && _enabled && _object->activeInHierarchy() && !isDestroyed();
    if (live == _live) return;
    // Stored before the handler runs, so SetEnabled(false) inside OnEnable sees a live behaviour
    // and calls OnDisable.
    _live = live;
    if (live) World::current().Enlist(*this);
    Guarded(this, [&] { live ? OnEnable() : OnDisable(); });
}

void Behaviour::Run(Phase phase) {
    // While the Start bit is set, OnStart is still due and the updates are skipped.
    const bool started = (_phases & Bit(Phase::Start)) == 0;
    switch (phase) {
        case Phase::Start: _phases &= ~Bit(Phase::Start); return OnStart();
        case Phase::FixedUpdate: return started ? FixedUpdate() : void();
        case Phase::Update: return started ? Update() : void();
        case Phase::LateUpdate: return started ? LateUpdate() : void();
        default: return OnPhase(phase);
    }
}

}  // namespace engine
