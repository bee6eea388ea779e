/*
 * Advances one shared Clocks through PerRun. BeginFrame moves real and game time on together, then
 * TakeFixedStep lets fixed time follow game time one step per call, until it returns false.
 */
#include "platform/time/Clock.h"

#include <algorithm>

#include "platform/core/PerRun.h"

namespace engine {

namespace {

constexpr float kLongestFrame = 0.1f;
// With a step of 0, TakeFixedStep would return true for ever once game time had caught up.
constexpr float kShortestFixedStep = 1e-4f;

struct Clocks {
    int64_t frame = 0;
    double time = 0;
    double unscaledTime = 0;
    double fixedTime = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    float fixedDelta = 0.02f;
};

Clocks& clocks() { return PerRun<Clocks>(); }

}  // namespace

int64_t Clock::frame() { return clocks().frame; }
double Clock::time() { return clocks().time; }
double Clock::unscaledTime() { return clocks().unscaledTime; }
float Clock::deltaTime() { return clocks().delta; }
float Clock::unscaledDeltaTime() { return clocks().unscaledDelta; }
float Clock::timeScale() { return clocks().scale; }
float Clock::fixedDeltaTime() { return clocks().fixedDelta; }

void Clock::SetTimeScale(float scale) { clocks().scale = std::max(0.f, scale); }

void Clock::SetFixedDeltaTime(float seconds) { clocks().fixedDelta = std::max(kShortestFixedStep, seconds); }

void Clock::BeginFrame(float realSeconds) {
    Clocks& now = clocks();
    ++now.frame;
    // After a stall of 3 seconds both clocks move on by at most 0.1, so unscaledTime can fall
    // behind the wall clock.
    now.unscaledDelta = std::clamp(realSeconds, 0.f, kLongestFrame);
    now.delta = now.unscaledDelta * now.scale;
    now.unscaledTime += now.unscaledDelta;
    now.time += now.delta;
}

bool Clock::TakeFixedStep() {
    Clocks& now = clocks();
    // What is left over stays for later frames: at a step of 0.02, a game time 0.03 ahead gives
    // one step and keeps 0.01.
    if (now.fixedTime + now.fixedDelta > now.time) return false;
    now.fixedTime += now.fixedDelta;
    return true;
}

}  // namespace engine
