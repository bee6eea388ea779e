// The ways in which one sound id can be played: the values of the music and sound tables.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/wiring/Entries.h"
#include "platform/audio/AudioSource.h"
#include "schema/Contexts.h"

struct IAudioPlayer {
    virtual ~IAudioPlayer() = default;

    // Without force, a sound that is playing goes on; with it, it starts again.
    virtual void Play(const std::string& soundId, bool isForce) = 0;
    virtual void Stop(const std::string& soundId) = 0;
    virtual void SetAudioClip(Ref<AudioClip> clip) = 0;
};

class Audio_Player_Base_Mbeh : public GameBehaviour, public IAudioPlayer {};

struct Audio_Player_Source_MBeh : Audio_Player_Base_Mbeh {
    Ref<AudioSource> _source;
    FIELDS(_source)

    void Play(const std::string& soundId, bool isForce) override;
    void Stop(const std::string&) override { _source->Stop(); }
    void SetAudioClip(Ref<AudioClip> clip) override { _source->clip = clip; }
};

// Fades in and out, in real time. A source that is fading out still counts as playing.
class Audio_Player_SourceFade_MBeh : public Audio_Player_Base_Mbeh {
public:
    Ref<AudioSource> _source;
    float _fadeSpeed = 1;  // Volume a second.
    FIELDS(_source, _fadeSpeed)

    void Play(const std::string& soundId, bool isForce) override;
    void Stop(const std::string& soundId) override;
    void SetAudioClip(Ref<AudioClip> clip) override { _source->clip = clip; }

protected:
    void OnCreate() override { _initVolume = _source->volume; }
    void OnDestroy() override { _corHandle.Stop(); }

private:
    Routine FadeTo(float volume);
    Routine FadeOut();

    float _initVolume = 1;
    RoutineHandle _corHandle;
};

// Plays one of several sources, picked at random, in place of the one that is playing.
struct Audio_Player_Random_MBeh : Audio_Player_Base_Mbeh {
    std::vector<Ref<AudioSource>> _sources;
    FIELDS(_sources)

    void Play(const std::string& soundId, bool isForce) override;
    void Stop(const std::string& soundId) override;
    void SetAudioClip(Ref<AudioClip> clip) override;

private:
    Contexts& _contexts = RunningGame();
};

// Gives each look of the hero a voice of its own.
struct Audio_Player_Switch_PlayerViewRes_MBeh : Audio_Player_Base_Mbeh {
    Ref<Audio_Player_Base_Mbeh> _audio_Arvend;
    Ref<Audio_Player_Base_Mbeh> _audio_Girl;
    Ref<Audio_Player_Base_Mbeh> _audio_Minotaur;
    FIELDS(_audio_Arvend, _audio_Girl, _audio_Minotaur)

    void Play(const std::string& soundId, bool isForce) override { Current().Play(soundId, isForce); }
    void Stop(const std::string& soundId) override { Current().Stop(soundId); }
    void SetAudioClip(Ref<AudioClip> clip) override;

private:
    [[nodiscard]] IAudioPlayer& Current() const;

    Contexts& _contexts = RunningGame();
};

// Finds clips by their name.
struct PlayerDropSounds : Behaviour {
    std::vector<Ref<AudioClip>> _values;
    FIELDS(_values)

    [[nodiscard]] static Ref<PlayerDropSounds> Instance();
    // Unset for an unknown name.
    [[nodiscard]] Ref<AudioClip> Get(std::string_view key) const;

    void OnCreate() override;
};
