/*
 * Changes the fog density of the current render settings, either at once or through a coroutine
 * that interpolates from the density it finds when it starts to the requested one.
 */
#include "base/picture/FogService.h"

#include "platform/graphics/RenderSettings.h"
#include "platform/time/Clock.h"
#include "platform/time/Scheduler.h"

namespace {

constexpr float kSmallestChange = 1e-4f;

Routine Fade(float newValue, float sec) {
    float& density = RenderSettings::current().fogDensity;
    const float begin = density;
    for (float passed = 0; passed < sec;) {
        passed += Clock::unscaledDeltaTime();
        density = Math::Lerp(begin, newValue, passed / sec);
        co_await NextFrame();
    }
    // The last step can carry passed beyond sec, so the exact target is written after the loop.
    density = newValue;
}

}  // namespace

void FogService::Set(float newValue, float sec) {
    float& density = RenderSettings::current().fogDensity;
    if (std::abs(newValue - density) < kSmallestChange) return;
    if (sec <= 0) {
        density = newValue;
        return;
    }
    _corHandle.Stop();
    _corHandle = Scheduler::Run(Fade(newValue, sec), Segment::RealTime);
}
