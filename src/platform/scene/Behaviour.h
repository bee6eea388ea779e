// A part of a scene object: a renderer, a widget, a command, a rule of the game.
#pragma once

#include <functional>
#include <string>

#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "platform/scene/Phase.h"
#include "platform/scene/Pin.h"
#include "platform/time/Routine.h"

namespace engine {

class SceneObject;

class Behaviour : public Object {
public:
    // How content refers to this behaviour.
    struct Label {
        std::string id;
        bool isInline = false;  // Written where it is used, so not found through its object's name.
    };

    [[nodiscard]] SceneObject& object() const { return *_object; }

    [[nodiscard]] bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // True from OnEnable to OnDisable.
    [[nodiscard]] bool isActiveAndEnabled() const { return _live; }

    // Takes this behaviour off its object at the end of the frame.
    void Destroy();

    // These routines end when the object is deactivated or destroyed; on an inactive object, starting one is an error.
    RoutineHandle StartRoutine(Routine routine);
    RoutineHandle CallAfter(float gameSeconds, std::function<void()> action);
    void StopAllRoutines() { ++_routineEpoch; }
    [[nodiscard]] int routineEpoch() const { return _routineEpoch; }

    // Keeps this behaviour, and all that was loaded or copied with it, usable after destruction.
    [[nodiscard]] Pin pin() const;

    // Among behaviours activated together, a lower order is created, enabled and updated earlier, and hears of pause
    // and quit later.
    [[nodiscard]] virtual int order() const { return 0; }
    [[nodiscard]] virtual int startOrder() const { return order(); }

    [[nodiscard]] std::string Describe() const override;

    Label label;

protected:
    // At the object's first activation, even if the behaviour is disabled. All that are activated together are created
    // before any is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before the first update.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    // Only after OnCreate.
    virtual void OnDestroy() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    // For the engine's own behaviours: asks, in the constructor, for OnPhase in each frame while active and enabled.
    void RunIn(Phase phase) { _phases |= Bit(phase); }
    virtual void OnPhase(Phase /*phase*/) {}

private:
    friend class SceneObject;
    friend class World;

    // Overridden by those who need them. The others drop out of the frame's lists at their first call.
    virtual void FixedUpdate() { _phases &= ~Bit(Phase::FixedUpdate); }
    virtual void Update() { _phases &= ~Bit(Phase::Update); }
    virtual void LateUpdate() { _phases &= ~Bit(Phase::LateUpdate); }

    static constexpr unsigned Bit(Phase phase) { return 1u << static_cast<int>(phase); }

    void CreateIfDue();
    void EnableOrDisable();
    void Run(Phase phase);

    SceneObject* _object = nullptr;  // Its owner, so never gone first.
    unsigned _phases = Bit(Phase::Start) | Bit(Phase::FixedUpdate) | Bit(Phase::Update) | Bit(Phase::LateUpdate);
    unsigned _listedPhases = 0;
    int _routineEpoch = 0;
    bool _enabled = true;
    bool _created = false;
    bool _live = false;
};

}  // namespace engine
