// All that is sounding now. It is kept by the frame's clock and not by a device, so the game runs alike with and
// without one; the backend only mirrors this list.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"

namespace engine {

// One playing of one clip.
struct Voice {
    uint64_t id = 0;  // From 1, never reused within a run.
    Ref<AudioSource> source;
    Ref<AudioClip> clip;
    double position = 0;  // Seconds into the clip.
    int64_t startFrame = 0;
};

class Playback {
public:
    Playback();
    static Playback& current();

    // Oldest first.
    [[nodiscard]] std::span<const Voice> voices() const { return _voices; }

    // Keeps the name of each clip that starts from now on, muted or not, for TakeStarted.
    void StartCapture() { _capturing = true; }
    [[nodiscard]] std::vector<std::string> TakeStarted();

private:
    friend class AudioSource;

    void Start(AudioSource& source);
    void Stop(const AudioSource& source);
    [[nodiscard]] bool IsPlaying(const AudioSource& source) const;
    void Advance();

    std::vector<Voice> _voices;
    uint64_t _lastId = 0;
    bool _capturing = false;
    std::vector<std::string> _started;
};

}  // namespace engine
