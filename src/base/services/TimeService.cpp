/*
 * Changes the time scale at once, by a coroutine, or to 0 for as long as a pause reason is left. A
 * running shift is stopped before another change is made, so that two never write the scale in
 * turn. During a pause, requests end up in _unpauseTimeScale, which reaches the clock when the
 * last reason goes.
 */
#include "base/services/TimeService.h"

#include "platform/core/Log.h"
#include "platform/time/Clock.h"
#include "platform/time/Scheduler.h"

namespace {

Routine ShiftAtSpeed(float target, float speedPerSec) {
    constexpr float kCloseEnough = 0.01f;
    for (float scale = Clock::timeScale(); std::abs(target - scale) > kCloseEnough;) {
        // Unscaled time keeps the speed independent of the scale that is being changed: from 1 to
        // 0 at speed 2 takes half a second.
        scale = Math::MoveTowards(scale, target, speedPerSec * Clock::unscaledDeltaTime());
        Clock::SetTimeScale(scale);
        co_await NextFrame();
    }
    Clock::SetTimeScale(target);
}

Routine ShiftOverSeconds(float target, float sec) {
    const float start = Clock::timeScale();
    for (float secPassed = 0; secPassed < sec;) {
        secPassed += Clock::unscaledDeltaTime();
        Clock::SetTimeScale(Math::Lerp(start, target, secPassed / sec));
        co_await NextFrame();
    }
    Clock::SetTimeScale(target);
}

}  // namespace

float EngineTimeService::deltaTime() const { return Clock::deltaTime(); }

float EngineTimeService::unscaledDeltaTime() const { return Clock::unscaledDeltaTime(); }

float EngineTimeService::timeScale() const { return Clock::timeScale(); }

void EngineTimeService::timeScale(float value) {
    _shiftTimeHandle.Stop();
    if (IsPaused()) {
        _unpauseTimeScale = value;
    } else {
        Clock::SetTimeScale(value);
    }
}

void EngineTimeService::ShiftTimeScale(float newTimeScale, float speedPerSec) {
    if (IsPaused()) return timeScale(newTimeScale);
    _shiftTimeHandle.Stop();
    _shiftTimeHandle = Scheduler::Run(ShiftAtSpeed(newTimeScale, speedPerSec));
}

void EngineTimeService::ShiftTimeScaleInSec(float newTimeScale, float sec) {
    if (IsPaused() || sec <= 0) return timeScale(newTimeScale);
    _shiftTimeHandle.Stop();
    _shiftTimeHandle = Scheduler::Run(ShiftOverSeconds(newTimeScale, sec), Segment::RealTime);
}

void EngineTimeService::Pause(bool value, const std::string& reason) { value ? AddPause(reason) : RemovePause(reason); }

void EngineTimeService::AddPause(const std::string& reason) {
    if (!IsPaused()) {
        _unpauseTimeScale = Clock::timeScale();
        // The reason is added only after this call. With the reason already in place, IsPaused()
        // would be true and the 0 would overwrite the scale just stored instead of stopping the
        // clock.
        timeScale(0);
    }
    _pauseReasons.Add(reason);
}

void EngineTimeService::RemovePause(const std::string& reason) {
    if (!_pauseReasons.Remove(reason)) return Log::Error("No such pause reason: " + reason);
    // The reason is gone by now, so the setter writes to the clock. While another reason is left,
    // the scale stays 0.
    if (!IsPaused()) timeScale(_unpauseTimeScale);
}

void TimingExtensions::DelayCmd(std::function<void()> action, Pin pin) {
    Scheduler::CallDelayed(0, std::move(action), Segment::RealTime, std::move(pin));
}

Routine CoroutineHelpers::DelayAction(float delay, std::function<void()> action) {
    return Scheduler::After(delay, std::move(action));
}
