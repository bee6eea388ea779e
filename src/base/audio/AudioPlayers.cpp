/*
 * Carries out play and stop requests on audio sources: directly, with a fade, on a random source,
 * or through the player that fits the hero's look. The fading player keeps one routine handle, so
 * that a new request replaces the fade under way. Clips for drops are looked up by name in a
 * single shared instance.
 */
#include "base/audio/AudioPlayers.h"

#include "base/ids/Ids.h"
#include "base/services/HelperService.h"
#include "platform/scene/SingleInstance.h"
#include "platform/time/Clock.h"
#include "platform/time/Scheduler.h"

void Audio_Player_Source_MBeh::Play(const std::string&, bool isForce) {
    if (isForce || !_source->isPlaying()) _source->Play();
}

void Audio_Player_SourceFade_MBeh::Play(const std::string&, bool isForce) {
    if (!isForce && _source->isPlaying()) return;
    // The old fade ends first, or two routines would pull the volume different ways and a fade-out
    // could still stop the source.
    _corHandle.Stop();
    _source->volume = 0;
    _source->Play();
    _corHandle = Scheduler::Run(FadeTo(_initVolume));
}

void Audio_Player_SourceFade_MBeh::Stop(const std::string&) {
    if (!_source->isPlaying()) return;
    _corHandle.Stop();
    _corHandle = Scheduler::Run(FadeOut());
}

// Runs until the volume equals the target exactly, so the speed must be above zero. At 0.5 a
// second, going from 0 to 1 takes two seconds.
Routine Audio_Player_SourceFade_MBeh::FadeTo(float volume) {
    while (_source->volume != volume) {
        _source->volume = Math::MoveTowards(_source->volume, volume, _fadeSpeed * Clock::unscaledDeltaTime());
        co_await NextFrame();
    }
}

Routine Audio_Player_SourceFade_MBeh::FadeOut() {
    co_await FadeTo(0);
    _source->Stop();
}

void Audio_Player_Random_MBeh::Play(const std::string& soundId, bool) {
    Stop(soundId);
    _sources.at(_contexts.Services.Random->Range(0, static_cast<int>(_sources.size())))->Play();
}

// Play calls this before it starts a source, so there is one playing source at most to look for.
void Audio_Player_Random_MBeh::Stop(const std::string&) {
    for (const Ref<AudioSource>& source : _sources) {
        if (source->isPlaying()) return source->Stop();
    }
}

void Audio_Player_Random_MBeh::SetAudioClip(Ref<AudioClip>) { throw NotImplementedError(); }

// The look is read at each call, so a change counts from the next one. A look without a voice
// throws.
IAudioPlayer& Audio_Player_Switch_PlayerViewRes_MBeh::Current() const {
    const std::string& look = Utils::StaticPlayer(_contexts).player_ViewRes().Value;
    if (look == ResIds::Res_Player_Arvend) return *_audio_Arvend;
    if (look == ResIds::Res_Player_Girl) return *_audio_Girl;
    if (look == ResIds::Res_Player_Minotaur) return *_audio_Minotaur;
    throw NotImplementedError("No voice for the look " + look);
}

void Audio_Player_Switch_PlayerViewRes_MBeh::SetAudioClip(Ref<AudioClip>) { throw NotImplementedError(); }

Ref<PlayerDropSounds> PlayerDropSounds::Instance() { return SingleInstance<PlayerDropSounds>::Get(); }

void PlayerDropSounds::OnCreate() { SingleInstance<PlayerDropSounds>::Set(this); }

Ref<AudioClip> PlayerDropSounds::Get(std::string_view key) const {
    for (const Ref<AudioClip>& clip : _values) {
        if (clip->name == key) return clip;
    }
    return nullptr;
}
