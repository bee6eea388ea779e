#include "platform/PlatformTypes.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/TypeRegistry.h"

void RegisterAudioTypes(TypeRegistry& types) {
    types.Add<AudioClip>("AudioClip");
    types.Add<AudioMixer>("AudioMixer");
    types.Add<AudioMixerGroup>("AudioMixerGroup");
    types.Add<AudioSource>("AudioSource");
    types.Operation("Play", &AudioSource::Play);
    types.Operation("Stop", &AudioSource::Stop);
}
