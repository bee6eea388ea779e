/*
 * Registers the audio classes with the type registry, and Play and Stop as operations that a call
 * list can name.
 */
#include "platform/PlatformTypes.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/TypeRegistry.h"

namespace engine {

void RegisterAudioTypes(TypeRegistry& types) {
    types.Add<AudioClip>();
    types.Add<AudioMixer>();
    types.Add<AudioMixerGroup>();
    types.Add<AudioSource>();
    types.Operation("Play", &AudioSource::Play);
    types.Operation("Stop", &AudioSource::Stop);
}

}  // namespace engine
