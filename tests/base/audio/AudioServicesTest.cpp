/*
 * Boots the game and checks its music and interface sounds by capturing which clips start, instead
 * of playing them. The tests go through the registry's services and then look at the sources'
 * volumes, the mixer's levels or the captured names. TakeStarted hands over the names gathered
 * since it was last called, so each check sees only its own sounds.
 */
#include "base/audio/AudioServices.h"

#include "platform/audio/Playback.h"
#include "support/GameTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct AudioServicesTest : GameTest {
    AudioServicesTest() {
        Boot();
        Playback::current().StartCapture();
    }

    // Returns the live source and not a copy, so a reference taken once shows later changes in
    // volume and playing.
    static AudioSource& MusicSource(const char* id) {
        return *registry().Music.As<MusicService>()->Get(id)->Value().As<Audio_Player_SourceFade_MBeh>()->_source;
    }
    static std::pair<float, float> SoundAndMusic() {
        const Ref<AudioMixer> mixer = Content::Load<AudioMixer>("mixers/Main");
        return {mixer->GetFloat("Sound_Volume"), mixer->GetFloat("Music_Volume")};
    }
};

TEST_F(AudioServicesTest, EverySoundIdCanBeHeard) {
    for (const std::string_view text : SoundIds::Ids) {
        const std::string id(text);
        if (id.empty()) continue;
        // The prefix of an id decides which service has to know it. The captured name must equal
        // the id, so each id needs a clip of its own name.
        id.starts_with("Music_") ? registry().Music->Play(id, true) : registry().AudioUi->Play(id, true);
        EXPECT_THAT(Playback::current().TakeStarted(), ElementsAre(id));
    }
    registry().AudioUi->Play("Whistle", true);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Ui sound not found: 'Whistle'")));
}

TEST_F(AudioServicesTest, OnePieceFadesIntoTheNextEvenWhileTimeStandsStill) {
    // With the scale at 0 game time stands still, so the fades below can only finish if they run
    // on unscaled time.
    registry().Time->timeScale(0);
    registry().Music->Play(SoundIds::Music_Level, false);
    StepSeconds(2);
    registry().Music->Play(SoundIds::Music_Boss, false);
    Step(5);
    const AudioSource &level = MusicSource(SoundIds::Music_Level), &boss = MusicSource(SoundIds::Music_Boss);
    EXPECT_TRUE(level.isPlaying());
    // After 5 steps the fade has only begun: the old piece still plays, and louder than the new
    // one.
    EXPECT_GT(level.volume, boss.volume);

    // Asking again for the piece that is already playing must neither start it anew nor disturb
    // its fade, so Music_Boss appears only once in the list below.
    registry().Music->Play(SoundIds::Music_Boss, false);
    StepSeconds(2);
    EXPECT_FALSE(level.isPlaying());
    EXPECT_EQ(boss.volume, 1);
    EXPECT_THAT(Playback::current().TakeStarted(), ElementsAre("Music_Level", "Music_Boss"));
}

TEST_F(AudioServicesTest, TheLastBlockToEndRestoresOnlyWhatIsSwitchedOn) {
    contexts().settings.ReplaceMusicOn(false);
    Step();
    EXPECT_EQ(SoundAndMusic(), std::pair(0.f, -80.f));

    // Blocks are told apart by name. Ending A leaves B in force, so both levels stay at -80. Once
    // B ends, sound returns to 0 while music stays at -80, since the settings have it off.
    registry().AudioUi->Block("A", true);
    registry().AudioUi->Block("B", true);
    registry().AudioUi->Block("A", false);
    EXPECT_EQ(SoundAndMusic(), std::pair(-80.f, -80.f));
    registry().AudioUi->Block("B", false);
    EXPECT_EQ(SoundAndMusic(), std::pair(0.f, -80.f));
}

TEST_F(AudioServicesTest, ASoundCommandPlaysOnceAlsoAfterTheServiceWasDisabled) {
    const Ref<Behaviour> player = registry().AudioUi.As<Behaviour>();
    // A listener added a second time on enabling would start the sound twice, and one not added
    // back would not start it at all.
    player->SetEnabled(false);
    player->SetEnabled(true);
    Step();
    registry().PreEnt->Audio_Ui_PlaySoundId(contexts(), SoundIds::Shop_Select);
    Step(2);
    EXPECT_THAT(Playback::current().TakeStarted(), ElementsAre("Shop_Select"));
}

TEST_F(AudioServicesTest, EachLookHasItsVoiceAndARandomVoiceNeverOverlapsItself) {
    const Ref<SceneObject> object = SceneObject::Create("Voices");
    // Each call adds another source to the same object. They share one clip, so a voice can be
    // told only by which source is playing.
    const auto source = [&] {
        const Ref<AudioSource> added = object->Add<AudioSource>();
        added->clip = MusicSource(SoundIds::Music_Level).clip;
        return added;
    };
    const auto plain = object->Add<Audio_Player_Source_MBeh>();
    plain->_source = source();
    const auto random = object->Add<Audio_Player_Random_MBeh>();
    random->_sources = {source(), source(), source()};
    const auto voice = object->Add<Audio_Player_Switch_PlayerViewRes_MBeh>();
    voice->_audio_Girl = random;
    voice->_audio_Minotaur = plain;

    staticPlayer().ReplacePlayer_ViewRes(ResIds::Res_Player_Girl);
    // Ten unforced calls leave one of the three sources playing: while one sounds, the random
    // player starts no other.
    for (int i = 0; i < 10; ++i) voice->Play("", /*isForce=*/false);
    EXPECT_EQ(std::ranges::count_if(random->_sources, [](const auto& one) { return one->isPlaying(); }), 1);
    EXPECT_FALSE(plain->_source->isPlaying());

    // The same voice object now has to reach the other player, so the look is read when a sound is
    // played, not fixed beforehand.
    staticPlayer().ReplacePlayer_ViewRes(ResIds::Res_Player_Minotaur);
    voice->Play("", /*isForce=*/false);
    EXPECT_TRUE(plain->_source->isPlaying());
}

}  // namespace
