/*
 * Plays clips through an audio source and checks how long they last, how loud they are and which
 * voices the playback holds. The fixture defines its clips, mixer and groups in memory, and tests
 * step time to let a clip run on, end or wrap round.
 */
#include "platform/audio/Playback.h"
#include "platform/time/Clock.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

class AudioTest : public EngineTest {
protected:
    AudioTest() {
        // Endless and Misspelt are faulty, but defining them raises nothing: they are refused when
        // loaded, so the other tests can share this block.
        Content::Define("test", R"({
            "Long": {"type": "AudioClip", "seconds": 1},
            "Endless": {"type": "AudioClip", "seconds": 0},
            "Mixer": {"type": "AudioMixer", "parameters": {"Music": 0, "Sound": 0}},
            "Music": {"type": "AudioMixerGroup", "mixer": "@test/Mixer", "parameter": "Music"},
            "Misspelt": {"type": "AudioMixerGroup", "mixer": "@test/Mixer", "parameter": "Muzak"}})");
    }

    Ref<AudioSource> MakeSource() {
        return Spawn(R"({"name": "Speaker", "components": [
            {"type": "AudioSource", "clip": "@test/Long", "group": "@test/Music"}]})")
            ->Get<AudioSource>();
    }
};

TEST_F(AudioTest, AClipLastsItsLengthOverItsPitchInRealTime) {
    Clock::SetTimeScale(0);
    const auto source = MakeSource();
    // At pitch 2 the one-second clip lasts 0.5 s: it still plays at 0.45 and is over at 0.55. The
    // same source is used again for the next pitch.
    for (const float pitch : {1.f, 2.f, 0.5f}) {
        source->pitch = pitch;
        source->Play();
        StepSeconds(0.9f / pitch);
        EXPECT_TRUE(source->isPlaying()) << pitch;
        StepSeconds(0.2f / pitch);
        EXPECT_FALSE(source->isPlaying()) << pitch;
    }
}

TEST_F(AudioTest, PlayRestartsTheClipAndALoopWrapsRound) {
    Playback::current().StartCapture();
    const auto source = MakeSource();
    source->loop = true;
    source->Play();
    StepSeconds(0.5f);
    source->Play();
    ASSERT_EQ(Playback::current().voices().size(), 1u);
    // The second Play took the clip back to its start instead of adding a voice.
    EXPECT_EQ(Playback::current().voices()[0].position, 0);

    StepSeconds(2.5f);
    ASSERT_EQ(Playback::current().voices().size(), 1u);
    // 2.5 s after the restart, a looping clip of 1 s is at 0.5.
    EXPECT_NEAR(Playback::current().voices()[0].position, 0.5, 0.05);
    // One entry for each Play, none for the loop's wraps; taking the list empties it.
    EXPECT_THAT(Playback::current().TakeStarted(), ElementsAre("Long", "Long"));
    EXPECT_THAT(Playback::current().TakeStarted(), ElementsAre());
}

TEST_F(AudioTest, ASourceSoundsOnlyWhileItsObjectIsActive) {
    const auto source = MakeSource();
    source->Play();
    source->object().SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    EXPECT_FALSE(source->isPlaying());

    // Set while the object is inactive, so that activating it is what starts the clip.
    source->playOnEnable = true;
    source->object().SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    source->object().Destroy();
    Step();
    EXPECT_TRUE(Playback::current().voices().empty());
}

TEST_F(AudioTest, TheMixerScalesItsGroupWithoutStoppingIt) {
    const auto source = MakeSource();
    const auto mixer = Content::Load<AudioMixer>("test/Mixer");
    source->volume = 0.5f;
    source->Play();
    mixer->SetFloat("Sound", -80);
    mixer->SetFloat("Music", -20);
    // -20 dB is a factor of 10^(-20 / 20) = 0.1, times the volume 0.5. Sound at -80 must not
    // count, because the source belongs to Music.
    EXPECT_FLOAT_EQ(source->gain(), 0.05f);
    mixer->SetFloat("Music", -80);
    Step();
    // -80 dB would leave a factor of 0.0001, but the gain must be exactly 0, and the silent voice
    // must go on playing.
    EXPECT_EQ(source->gain(), 0);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioTest, UnknownParametersAndEmptyClipsAreRefused) {
    EXPECT_THROW(Content::Load<AudioMixer>("test/Mixer")->SetFloat("Muzak", 0), Error);
    EXPECT_THROW((void)Content::Load<AudioMixerGroup>("test/Misspelt"), ContentError);
    EXPECT_THROW((void)Content::Load<AudioClip>("test/Endless"), ContentError);
}
