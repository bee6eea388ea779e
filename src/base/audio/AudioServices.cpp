/*
 * Routes sound ids to the players in two tables, one for music and one for interface sounds. Music
 * plays one id at a time and stops the other rows, while interface sounds leave each other alone.
 * The interface player also listens for commands and for the sound and music switches, and mutes
 * both mixer volumes while there is a reason to block them.
 */
#include "base/audio/AudioServices.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace {

constexpr char kSoundVolume[] = "Sound_Volume";
constexpr char kMusicVolume[] = "Music_Volume";

void Trace(Contexts& contexts, std::string_view pattern, const std::string& soundId) {
    if (contexts.Services.Config->IsDebugLogAudio()) Log::Info(Format(pattern, soundId));
}

// The first row with the id wins. The pointer leads into the table itself, so it is good only
// while the table stays unchanged.
const KvSoundIdToAudioPlayer* FindRow(const KvRows<KvSoundIdToAudioPlayer>& rows, const std::string& soundId,
                                      std::string_view notFoundPattern) {
    for (const KvSoundIdToAudioPlayer& row : rows) {
        if (row.Key() == soundId) return &row;
    }
    Log::Error(Format(notFoundPattern, soundId));
    return nullptr;
}

}  // namespace

// An id that is in no row stops all the music. Each row needs a player of its own, since a later
// row's Stop would silence one that an earlier row has just started.
void MusicService::Play(const std::string& soundId, bool isForce) {
    Trace(_contexts, "Music play: '{0}'", soundId);
    for (const KvSoundIdToAudioPlayer& row : _sources) {
        if (row.Key() == soundId) {
            row.Value()->Play(soundId, isForce);
        } else {
            row.Value()->Stop(soundId);
        }
    }
}

void MusicService::Stop(const std::string& soundId) {
    Trace(_contexts, "Music stop: '{0}'", soundId);
    for (const KvSoundIdToAudioPlayer& row : _sources) {
        if (row.Key() == soundId) row.Value()->Stop(soundId);
    }
}

const KvSoundIdToAudioPlayer* MusicService::Get(const std::string& soundId) const {
    return FindRow(_sources, soundId, "Music not found: '{0}'");
}

void Audio_Ui_Player_MBeh::OnEnable() {
    CmdEntity& commands = _contexts.cmd.CreateEntity();
    commands.AddCmdAnyAudio_Ui_PlaySoundIdListener(this);
    commands.AddCmdAnyAudio_Ui_StopSoundIdListener(this);
    _cmdAnyListenEnt = commands;

    SettingsEntity& switches = _contexts.settings.CreateEntity();
    switches.AddAnyMusicOnListener(this);
    switches.AddAnySoundOnListener(this);
    _settingsAnyListenEnt = switches;

    // Takes over the switches as they stand now, without waiting for one to change.
    ApplySwitches();
}

void Audio_Ui_Player_MBeh::OnDisable() {
    // The handle gives null once its entity is gone, so disabling after the entities were removed
    // does nothing.
    if (CmdEntity* commands = _cmdAnyListenEnt.get()) commands->isDestroy(true);
    if (SettingsEntity* switches = _settingsAnyListenEnt.get()) switches->isDestroy(true);
}

IAudioPlayer* Audio_Ui_Player_MBeh::Find(const std::string& soundId) const {
    const KvSoundIdToAudioPlayer* row = FindRow(_sources, soundId, "Ui sound not found: '{0}'");
    return row ? &*row->Value() : nullptr;
}

void Audio_Ui_Player_MBeh::Play(const std::string& soundId, bool isForce) {
    IAudioPlayer* player = Find(soundId);
    if (!player) return;
    Trace(_contexts, "Ui audio play: '{0}'", soundId);
    player->Play(soundId, isForce);
}

void Audio_Ui_Player_MBeh::Stop(const std::string& soundId) {
    IAudioPlayer* player = Find(soundId);
    if (!player) return;
    Trace(_contexts, "Ui audio stop: '{0}'", soundId);
    player->Stop(soundId);
}

void Audio_Ui_Player_MBeh::SetAudioClip(Contexts&, const std::string& soundId, Ref<AudioClip> audioClip) {
    if (IAudioPlayer* player = Find(soundId)) player->SetAudioClip(audioClip);
}

// Silence lasts until the last reason is removed. Blocking for A and then B mutes once; removing A
// changes nothing, and removing B brings the volumes back.
void Audio_Ui_Player_MBeh::Block(const std::string& reason, bool value) {
    if (value) {
        if (!_blockReasons.any()) {
            SetAudible(kSoundVolume, false);
            SetAudible(kMusicVolume, false);
        }
        _blockReasons.Add(reason);
    } else {
        _blockReasons.Remove(reason);
        // The volumes come from the settings and not from a remembered value, so a switch turned
        // off in the meantime stays off.
        if (!_blockReasons.any()) ApplySwitches();
    }
}

void Audio_Ui_Player_MBeh::OnAnySoundOn(SettingsEntity&, bool isOn) { SetAudible(kSoundVolume, isOn); }

void Audio_Ui_Player_MBeh::OnAnyMusicOn(SettingsEntity&, bool isOn) { SetAudible(kMusicVolume, isOn); }

void Audio_Ui_Player_MBeh::ApplySwitches() {
    SettingsContext& settings = _contexts.settings;
    SetAudible(kSoundVolume, settings.soundOn().Value);
    SetAudible(kMusicVolume, settings.musicOn().Value);
}

// The mixer counts in decibels, where 0 leaves the sound at full strength and silence is a value
// far below it.
void Audio_Ui_Player_MBeh::SetAudible(const char* parameter, bool isAudible) {
    _mixer->SetFloat(parameter, isAudible ? 0 : AudioMixer::kSilentDecibels);
}
