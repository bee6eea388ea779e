// The two services through which all of the game's sound goes, by the ids of SoundIds.
#pragma once

#include <string>
#include <vector>

#include "base/audio/AudioPlayers.h"
#include "base/config/KeyValueRows.h"
#include "base/util/Reasons.h"
#include "base/wiring/Entries.h"
#include "schema/Contexts.h"
#include "schema/EntityIds.h"

// Plays one piece of music at a time.
struct MusicService : GameBehaviour, IMusicService {
    KvRows<KvSoundIdToAudioPlayer> _sources;
    std::string _debugSoundId;
    FIELDS(_sources, _debugSoundId)

    static constexpr IdList Ids = SoundIds::Ids;

    // Stops all other pieces; so an id without a row stops all music.
    void Play(const std::string& soundId, bool isForce) override;
    void Stop(const std::string& soundId) override;
    void PlayDebug() { Play(_debugSoundId, /*isForce=*/true); }

    // Logs an id without a row, and answers with null.
    [[nodiscard]] const KvSoundIdToAudioPlayer* Get(const std::string& soundId) const;

    void OnCreate() override { _contexts.Services.Music = this; }

private:
    Contexts& _contexts = RunningGame();
};

// Plays the short sounds, and keeps the mixer in step with the music and sound switches. An id without a row is logged.
class Audio_Ui_Player_MBeh : public GameBehaviour,
                             public IAudioUiService,
                             public ICmdAnyAudio_Ui_PlaySoundIdListener,
                             public ICmdAnyAudio_Ui_StopSoundIdListener,
                             public IAnySoundOnListener,
                             public IAnyMusicOnListener {
public:
    Ref<AudioMixer> _mixer;
    KvRows<KvSoundIdToAudioPlayer> _sources;
    std::string _debugSoundId;
    FIELDS(_mixer, _sources, _debugSoundId)

    static constexpr IdList Ids = SoundIds::Ids;

    void Play(const std::string& soundId, bool isForce) override;
    void Stop(const std::string& soundId) override;
    // Mutes the music too.
    void Block(const std::string& reason, bool value) override;
    void SetAudioClip(Contexts& contexts, const std::string& soundId, Ref<AudioClip> audioClip) override;
    void PlayDebug() { Play(_debugSoundId, /*isForce=*/true); }

    void OnCmdAnyAudio_Ui_PlaySoundId(CmdEntity&, const std::string& soundId) override { Play(soundId, true); }
    void OnCmdAnyAudio_Ui_StopSoundId(CmdEntity&, const std::string& soundId) override { Stop(soundId); }
    // A switch takes effect at once, even while the sound is blocked.
    void OnAnySoundOn(SettingsEntity& entity, bool isOn) override;
    void OnAnyMusicOn(SettingsEntity& entity, bool isOn) override;

protected:
    void OnCreate() override { _contexts.Services.AudioUi = this; }
    void OnEnable() override;
    void OnDisable() override;

private:
    [[nodiscard]] IAudioPlayer* Find(const std::string& soundId) const;
    void SetAudible(const char* parameter, bool isAudible);
    void ApplySwitches();

    Contexts& _contexts = RunningGame();

    // The two entities that carry its listeners.
    KeptEntity<CmdEntity> _cmdAnyListenEnt;
    KeptEntity<SettingsEntity> _settingsAnyListenEnt;
    Reasons _blockReasons;
};
