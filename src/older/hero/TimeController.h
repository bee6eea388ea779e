// Every change of the older game's time scale.
#pragma once

#include "older/core/OlderRoot.h"

namespace engine {
class AudioSource;
}

namespace older {

// The time scale while the power bar runs.
inline constexpr float kAimingTimeScale = 0.01f;

class TimeController : public Controller {
public:
    Ref<AudioSource> _backgroundMusic;
    FIELDS(_backgroundMusic)

    // Keeps the number of fixed steps to a real second as it is.
    static void SetTime(float scale);
    // Eases the time scale, by so much in each real second, and ends on exactly the new one.
    static Routine ShiftTimeScale(float newTimeScale, float speedPerSec);

    // Bends the music's pitch a step toward that speed of play.
    void SetMusicSpeed(float speed);
    void StopCoroutinesTime();
};

}  // namespace older
