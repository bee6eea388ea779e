// Plays a clip, in real time whatever the time scale, and wherever its object is. Disabling it ends the sound.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/scene/Behaviour.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    Ref<AudioClip> clip;  // A change is heard at the next Play; a change of the others, at once.
    float volume = 1;     // 0 to 1.
    float pitch = 1;      // The speed of playing: 2 is an octave up and half as long.
    bool loop = false;
    bool playOnEnable = false;
    Ref<AudioMixerGroup> group;
    FIELDS(clip, volume, pitch, loop, playOnEnable, group)

    // Starts the clip from its beginning. Nothing starts without a clip, or while disabled or inactive.
    void Play();
    void Stop();
    // Whether or not anybody can hear it.
    [[nodiscard]] bool isPlaying() const;

    // The factor on the amplitude of its clips, the mixer's share included.
    [[nodiscard]] float gain() const;
    // The pitch, held to the range that can be played.
    [[nodiscard]] float speed() const;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    [[nodiscard]] bool canPlay() const;
};

}  // namespace engine
