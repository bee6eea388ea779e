// Lets a sound device play what Playback lists. Without a device it does nothing, and says nothing.
// The samples of a clip are in the file sounds/<name>.wav beside the program.
#pragma once

#include <future>
#include <memory>

namespace engine {

class SoundOutput {
public:
    // The device opens in the background: that can take seconds.
    SoundOutput();
    ~SoundOutput();

    // Call after each step of the engine, also while it is paused.
    void Update();

private:
    class Device;

    std::future<std::unique_ptr<Device>> _opening;
    std::unique_ptr<Device> _device;
};

}  // namespace engine
