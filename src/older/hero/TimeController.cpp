/*
 * Sets the engine's time scale and fixed step together, at once or over several frames, and bends
 * the music's pitch to suit.
 */
#include "older/hero/TimeController.h"

#include "older/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/time/Clock.h"

namespace older {

void TimeController::SetTime(float scale) {
    Clock::SetTimeScale(scale);
    Clock::SetFixedDeltaTime(0.02f * scale);
}

Routine TimeController::ShiftTimeScale(float newTimeScale, float speedPerSec) {
    for (float scale = Clock::timeScale(); std::abs(scale - newTimeScale) > 0.01f;) {
        // Scaled time would make the easing crawl: at 0.01 it would run a hundred times slower.
        scale = Math::MoveTowards(scale, newTimeScale, speedPerSec * Clock::unscaledDeltaTime());
        SetTime(scale);
        co_await NextFrame();
    }
    SetTime(newTimeScale);
}

void TimeController::SetMusicSpeed(float speed) {
    if (audioController->bossMusic || speed == 0.5f) return;
    float& pitch = _backgroundMusic->pitch;
    // Normal speed restores the pitch at once; others ease it by an eighth of the gap, so below
    // 0.5 a pitch of 1 first becomes 0.925.
    pitch = speed == 1 ? 1 : Math::Lerp(pitch, speed < 0.5f ? 0.4f : 1, 0.125f);
}

void TimeController::StopCoroutinesTime() {
    StopAllRoutines();
    Log::Info("stop");
}

}  // namespace older
