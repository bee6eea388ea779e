// Music and long loops, which fade in and out in slots of their own; one-shot effects; and the two sound switches.
#pragma once

#include <array>
#include <string>

#include "older/core/OlderRoot.h"
#include "older/settings/LevelSettings.h"
#include "older/settings/Saves.h"

namespace engine {
class AudioClip;
class AudioMixer;
}  // namespace engine

namespace older {

// Plain numbers, since content names them too. The first four are pieces of music, of which one plays at a time.
namespace MusicSlot {
enum : int { Level, Boss, Continue, Start, PerfectFall, HammerFall, DeathFall, EnergyFall, Count, Silence = Count };
}

struct BackMusic {
    Ref<AudioSource> source;  // Unset for a slot that the settings leave empty.
    float volume = 0;         // That a fade-in reaches.
    RoutineHandle fade;       // A new fade ends the one before.
};

class AudioController : public Controller {
public:
    float speedChageAudio = 1;  // Volume a real second.
    Ref<LevelSettings> _levelSettings;
    FIELDS(speedChageAudio, _levelSettings)

    bool bossMusic = false;
    Ref<AudioSource> currentBackMusic;  // The last to have faded in.

    [[nodiscard]] const AudioSettings& GetAudioSettings() const { return _levelSettings->audioSettings; }

    // Fades that piece of music in and the others out; a slot that is not music silences them all.
    void PlayBackMusic(int slot);
    void PlayLoopAudio(int slot);
    void StopBackMusic(int slot);

    // Plays a copy of one of them.
    static void PlayRandomAudio(const SoundList& sources, const SceneObject& place);
    // These only make the copy; the second attaches it.
    static Ref<AudioSource> PlayAudio(Ref<AudioSource> source, const Vec3& position);
    static Ref<AudioSource> PlayAudio(Ref<AudioSource> source, Ref<SceneObject> parent);
    static void SetClipForSource(Ref<AudioSource> source, Ref<AudioClip> clip);

private:
    void OnCreate() override;

    void InitSound(int slot, Ref<AudioSource> original);
    Routine FadeTo(Ref<AudioSource> source, float volume);
    Routine PlayMusic(BackMusic music);
    Routine StopMusic(BackMusic music);

    std::array<BackMusic, MusicSlot::Count> backMusics;
};

struct BackgroundMusic : Behaviour {
    AudioSettings _audioSettings;
    Ref<AudioSource> _audio;
    FIELDS(_audioSettings, _audio)
};

// Destroys a one-shot's object once it has been heard.
class DestroyAudio : public Behaviour {
    void OnStart() override;
    void Update() override;

    Ref<AudioSource> _audioSource;
};

class AudioButtonsController : public Behaviour {
public:
    Ref<AudioMixer> audioMixer;
    Ref<OptionsInfo> optionsInfo;
    FIELDS(audioMixer, optionsInfo)

    // Flips a switch: 0 is the music's, 1 the sound's.
    void AudioButtonClick(int index) { Reset(index); }
    void Reset(int index);
    void SetAudioVolume(const std::string& parameter, bool on);

private:
    void OnStart() override;
    void ApplySwitches();

    Ref<CanvasController> canvasController;
};

}  // namespace older
