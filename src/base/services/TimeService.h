// The owner of the time scale: slow motion, the way back from it, and pauses. At most one shift runs at a time, and
// during a pause the scale stays 0 whatever is asked for.
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "base/util/Reasons.h"
#include "platform/scene/Pin.h"
#include "platform/time/Routine.h"
#include "schema/Contexts.h"

class EngineTimeService : public Object, public ITimeService {
public:
    float deltaTime() const override;
    float unscaledDeltaTime() const override;
    float timeScale() const override;
    void timeScale(float value) override;
    void ShiftTimeScale(float newTimeScale, float speedPerSec) override;
    void ShiftTimeScaleInSec(float newTimeScale, float sec) override;
    // A reason that is given twice has to be taken back twice.
    void Pause(bool value, const std::string& reason) override;

    [[nodiscard]] bool IsPaused() const { return _pauseReasons.any(); }

private:
    void AddPause(const std::string& reason);
    void RemovePause(const std::string& reason);

    RoutineHandle _shiftTimeHandle;
    Reasons _pauseReasons;
    float _unpauseTimeScale = 1;
};

namespace TimingExtensions {
// Runs the action in a later frame, outside the systems' pass, also while time stands still. A command passes its
// pin().
void DelayCmd(std::function<void()> action, Pin pin = {});
}  // namespace TimingExtensions

namespace CoroutineHelpers {
// For Behaviour::StartRoutine. The delay is seconds of game time.
Routine DelayAction(float delay, std::function<void()> action);
}  // namespace CoroutineHelpers

namespace TimeExtensions {
inline constexpr std::chrono::sys_days UnixEpoch{std::chrono::year(1970) / 1 / 1};

// Truncated toward zero. A local time is taken as it reads, without turning it into UTC.
template <class Clock, class Duration>
[[nodiscard]] constexpr int64_t GetUnixTimestampMillis(std::chrono::time_point<Clock, Duration> dateTime) {
    const auto sinceEpoch = dateTime.time_since_epoch() - UnixEpoch.time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}
}  // namespace TimeExtensions
