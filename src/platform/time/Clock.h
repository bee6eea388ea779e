// Game time and real time, in seconds. Both advance once, at the start of a frame; game time by the time scale.
#pragma once

#include <cstdint>

namespace engine {

namespace Clock {

// Frames begun so far.
[[nodiscard]] int64_t frame();
[[nodiscard]] double time();
[[nodiscard]] double unscaledTime();
[[nodiscard]] float deltaTime();
[[nodiscard]] float unscaledDeltaTime();

// 1 is normal speed and 0 stands still. A change takes effect with the next frame.
[[nodiscard]] float timeScale();
void SetTimeScale(float scale);

// The game time between two fixed steps; never so small that a frame could not catch up.
[[nodiscard]] float fixedDeltaTime();
void SetFixedDeltaTime(float seconds);

// For the engine: begins a frame, and uses up one fixed step if one is due.
void BeginFrame(float realSeconds);
[[nodiscard]] bool TakeFixedStep();

}  // namespace Clock

}  // namespace engine
