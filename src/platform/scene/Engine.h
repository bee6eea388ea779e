// One run of the engine: its frames, pausing and quitting. All state that PerRun holds goes with it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Phase.h"

namespace engine {

struct EngineOptions {
    std::vector<std::string> contentDirs;  // Searched in order.
    std::string dataDir;                   // Where saves live; when empty nothing reaches the disk.
    bool isPhone = false;
    bool isEditor = false;
    uint64_t seed = 0;
    std::map<std::string, std::string, std::less<>> settings;  // The build settings: kit keys and addresses.

    // Empty when it is not set.
    [[nodiscard]] std::string Setting(std::string_view name) const;
};

class Engine {
public:
    // There is at most one at a time.
    explicit Engine(EngineOptions options);
    Engine(const Engine&) = delete;
    ~Engine();
    static Engine& current();

    [[nodiscard]] const EngineOptions& options() const { return _options; }

    // Runs one frame that stands for so much real time. While paused it only draws; after quitting it does nothing.
    void Step(float realSeconds);
    // Calls `step` in that phase of each frame, before the phase's behaviours.
    void On(Phase phase, std::function<void()> step);

    // Behaviours hear of it at the start of the next frame.
    void SetPaused(bool paused) { _pauseWanted = paused; }
    [[nodiscard]] bool isPaused() const { return _paused; }

    // Behaviours hear of it at once, or at the end of the frame that is running; then the store is flushed.
    void Quit();
    // Ends the run without the quit notice, so that nothing is saved.
    void Abort(std::string reason);
    [[nodiscard]] bool hasQuit() const { return _quit; }
    [[nodiscard]] const std::optional<std::string>& failure() const { return _failure; }

private:
    void Run(Phase phase);
    void RunFrame(float realSeconds);
    void DeliverPause();

    EngineOptions _options;
    std::array<Event<>, kPhaseCount> _steps;
    std::optional<std::string> _failure;
    bool _inFrame = false;
    bool _pauseWanted = false;
    bool _paused = false;
    bool _quitWanted = false;
    bool _quit = false;
};

}  // namespace engine
