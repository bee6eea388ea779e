/*
 * Refuses a clip whose length is zero or negative as it loads.
 */
#include "platform/audio/AudioClip.h"

#include "platform/core/Error.h"

namespace engine {

void AudioClip::OnLoaded() {
    if (seconds <= 0) throw Error("A clip must last longer than 0 seconds");
}

}  // namespace engine
