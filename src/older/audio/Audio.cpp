/*
 * Runs the older game's sound. Looping sounds are copied once into slots at creation and kept
 * silent, and starting or stopping one launches a routine that moves its volume frame by frame.
 * One-shot effects are fresh copies made on demand. The two switches in the options act on the
 * mixer instead, so they leave the fades and their volumes untouched.
 */
#include "older/audio/Audio.h"

#include "base/util/ValueHelpers.h"
#include "older/hud/CanvasController.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Scenes.h"
#include "platform/time/Clock.h"

namespace older {

void AudioController::OnCreate() {
    Controller::OnCreate();
    const AudioSettings& settings = GetAudioSettings();
    InitSound(MusicSlot::Level, settings.backgroundMusic);
    InitSound(MusicSlot::Boss, settings.preBossMusic);
    InitSound(MusicSlot::Continue, settings.continiousMenuMusic);
    InitSound(MusicSlot::Start, settings.startMusic);
    InitSound(MusicSlot::PerfectFall, settings.hundredPercentFallAudio);
    InitSound(MusicSlot::HammerFall, settings.hammerFallAudio);
    InitSound(MusicSlot::DeathFall, settings.heroFallDieAudio);
    InitSound(MusicSlot::EnergyFall, settings.fullEnergyFallAudio);
    PlayBackMusic(MusicSlot::Start);
}

// The copy is stopped and muted, and its authored volume becomes the target of later fades: a
// source made at 0.6 is remembered as 0.6 and set to 0. An empty setting leaves the slot without a
// source, which the play and stop calls check for.
void AudioController::InitSound(int slot, Ref<AudioSource> original) {
    if (!original) return;
    BackMusic& music = backMusics[slot];
    music.source = Instantiate(original, Ref<SceneObject>(object()));
    music.source->Stop();
    music.volume = std::exchange(music.source->volume, 0.f);
}

void AudioController::PlayBackMusic(int slot) {
    // Touches the four music slots only, so Silence never indexes the array, and passing DeathFall
    // fades the music out without starting that loop.
    for (int piece = MusicSlot::Level; piece <= MusicSlot::Start; ++piece) {
        piece == slot ? PlayLoopAudio(piece) : StopBackMusic(piece);
    }
}

void AudioController::PlayLoopAudio(int slot) {
    BackMusic& music = backMusics.at(slot);
    // Ends the running fade first; otherwise a fade-in and a fade-out could pull the same volume
    // in opposite directions.
    music.fade.Stop();
    if (music.source) music.fade = StartRoutine(PlayMusic(music));
}

void AudioController::StopBackMusic(int slot) {
    BackMusic& music = backMusics.at(slot);
    music.fade.Stop();
    if (music.source) music.fade = StartRoutine(StopMusic(music));
}

// Starts from the present volume, so a fade that replaces another does not jump. At speed 1, going
// from 0 to 0.6 takes 0.6 real seconds. The exact comparison relies on MoveTowards landing on the
// target, and the speed has to be above zero for the loop to end.
Routine AudioController::FadeTo(Ref<AudioSource> source, float volume) {
    while (source->volume != volume) {
        source->volume = Math::MoveTowards(source->volume, volume, speedChageAudio * Clock::unscaledDeltaTime());
        co_await NextFrame();
    }
}

Routine AudioController::PlayMusic(BackMusic music) {
    music.source->Play();
    co_await FadeTo(music.source, music.volume);
    // Reached only when the fade-in runs to its end; one cut short leaves the earlier source here.
    currentBackMusic = music.source;
}

Routine AudioController::StopMusic(BackMusic music) {
    co_await FadeTo(music.source, 0);
    music.source->Stop();
}

void AudioController::PlayRandomAudio(const SoundList& sources, const SceneObject& place) {
    // An empty list gives null, and then nothing is played.
    const Ref<AudioSource> chosen = ListExtensions::GetRandom(sources).value_or(nullptr);
    if (chosen) SpawnAt(chosen, place)->Play();
}

Ref<AudioSource> AudioController::PlayAudio(Ref<AudioSource> source, const Vec3& position) {
    return Instantiate(source, position, Quat());
}

Ref<AudioSource> AudioController::PlayAudio(Ref<AudioSource> source, Ref<SceneObject> parent) {
    return Instantiate(source, parent->position(), parent->rotation(), parent);
}

void AudioController::SetClipForSource(Ref<AudioSource> source, Ref<AudioClip> clip) {
    if (source && clip) source->clip = clip;
}

void DestroyAudio::OnStart() { _audioSource = object().Get<AudioSource>(); }

void DestroyAudio::Update() {
    // The source has to be playing by the first Update, or the object is destroyed unheard.
    if (!_audioSource->isPlaying()) object().Destroy();
}

void AudioButtonsController::OnStart() {
    canvasController = Scenes::FindFirst<CanvasController>();
    ApplySwitches();
}

void AudioButtonsController::Reset(int index) {
    if (index == 0) optionsInfo->isMussicActive = !optionsInfo->isMussicActive;
    if (index == 1) optionsInfo->isSoundActive = !optionsInfo->isSoundActive;
    // Runs for any index, so a number other than 0 or 1 flips nothing and just applies the current
    // switches again.
    ApplySwitches();
    canvasController->ApplyStartAudioButtons(*optionsInfo);
}

void AudioButtonsController::ApplySwitches() {
    SetAudioVolume("Music", optionsInfo->isMussicActive);
    SetAudioVolume("Sound", optionsInfo->isSoundActive);
}

void AudioButtonsController::SetAudioVolume(const std::string& parameter, bool on) {
    // Zero decibels leaves the level as mixed; it does not mean silence.
    audioMixer->SetFloat(parameter, on ? 0 : AudioMixer::kSilentDecibels);
}

}  // namespace older
