// Runs routines that belong to no behaviour: nothing but their handle stops them. The first step runs inside the call
// that starts one; an error ends that routine alone.
#pragma once

#include <functional>

#include "platform/scene/Pin.h"
#include "platform/time/Routine.h"

namespace engine {

class Behaviour;

// Both segments are stepped once a frame; they differ in the clock that Seconds counts.
enum class Segment { GameTime, RealTime };

[[nodiscard]] constexpr Segment RealTimeIf(bool isRealTime) {
    return isRealTime ? Segment::RealTime : Segment::GameTime;
}

namespace Scheduler {

// A routine that calls into a behaviour which may be destroyed meanwhile passes that behaviour's pin().
RoutineHandle Run(Routine routine, Segment segment = Segment::GameTime, Pin pin = {});
RoutineHandle CallDelayed(float seconds, std::function<void()> action, Segment segment = Segment::GameTime,
                          Pin pin = {});

// For the engine.
RoutineHandle RunOwned(Routine routine, const Behaviour& owner);
Routine After(float seconds, std::function<void()> action);
void Step();
void StepEndOfFrame();
void StopAll();

}  // namespace Scheduler

}  // namespace engine
