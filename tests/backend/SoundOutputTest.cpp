/*
 * Plays a looping sound through SoundOutput into a WAV file and reads the end of that file to tell
 * sound from silence. The test steps the engine and updates the output in turn, and follows the
 * effects of the mixer's volume, of a pause and of stopping the source.
 */
#include "backend/SoundOutput.h"

#include <thread>

#include "platform/audio/AudioSource.h"
#include "platform/storage/Files.h"
#include "support/EngineTest.h"

using namespace std::chrono_literals;

// OpenAL is told to play into a file. It reads its settings once in a process, so there can be only one such test.
class SoundOutputTest : public EngineTest {
protected:
    // The settings file and both variables must be in place before the output opens OpenAL, which
    // is why the output is optional and made last.
    SoundOutputTest() {
        Files::WriteAtomically(folder / "openal.conf",
                               "[general]\nsample-type=int16\ndither=false\n[wave]\nfile=" + folder / "heard.wav\n");
        setenv("ALSOFT_CONF", (folder / "openal.conf").c_str(), /*replace=*/1);
        setenv("ALSOFT_DRIVERS", "wave", /*replace=*/1);
        output.emplace();
    }

    std::string Heard() const { return Files::Read(folder / "heard.wav").value_or(""); }

    // Whether the device comes to put out sound, or silence.
    bool Becomes(bool audible) {
        // With 16-bit samples and no dither, silence is nothing but zero bytes. Only the last 8000
        // bytes are judged, and only once the file holds 16000, so the header and the start stay
        // out of it. The 1000 attempts of 16 ms wait at least 16 seconds before giving up.
        constexpr size_t kTailBytes = 8000;
        for (int attempt = 0; attempt < 1000; ++attempt) {
            Step();
            output->Update();
            std::this_thread::sleep_for(16ms);
            const std::string heard = Heard();
            if (heard.size() < 2 * kTailBytes) continue;
            if ((heard.find_first_not_of('\0', heard.size() - kTailBytes) != heard.npos) == audible) return true;
        }
        return false;
    }

    TemporaryFolder folder;
    // Declared after the folder, so that it is destroyed before the folder its file lies in.
    std::optional<SoundOutput> output;
};

TEST_F(SoundOutputTest, TheDeviceFollowsSourceMixerAndPause) {
    const auto source = Spawn(R"({"name": "Wind", "components": [{"type": "AudioSource", "playOnEnable": true,
        "clip": "@sounds/Fall_Perfect", "loop": true, "group": "@mixers/MainSound"}]})")
                            ->Get<AudioSource>();
    const auto mixer = Content::Load<AudioMixer>("mixers/Main");
    ASSERT_TRUE(Becomes(true));
    mixer->SetFloat("Sound_Volume", -80);
    ASSERT_TRUE(Becomes(false));
    mixer->SetFloat("Sound_Volume", 0);
    ASSERT_TRUE(Becomes(true));

    engine->SetPaused(true);
    Step();
    output->Update();
    const size_t atPause = Heard().size();
    std::this_thread::sleep_for(150ms);
    // A paused device writes nothing at all, not even silence, so the file stops growing.
    EXPECT_EQ(Heard().size(), atPause);

    engine->SetPaused(false);
    source->Stop();
    EXPECT_TRUE(Becomes(false));
}
