// The game in a window.
#include <fmt/core.h>
#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <optional>
#include <random>
#include <thread>

#include "app/Application.h"
#include "backend/DataFolder.h"
#include "backend/Display.h"
#include "backend/FrameDrawer.h"
#include "backend/Gl.h"
#include "backend/KitDevices.h"
#include "backend/SoundOutput.h"
#include "platform/core/Log.h"
#include "platform/scene/Screen.h"
#include "platform/storage/Files.h"

namespace {

using Timer = std::chrono::steady_clock;
constexpr std::chrono::nanoseconds kFrameTime(1'000'000'000 / 60);
// A paused picture stands still, and drawing it in software keeps several cores busy.
constexpr std::chrono::milliseconds kPausedRedrawTime(250);

// A game that cannot be saved is still a game. Answers with what keeps it from being saved, if anything does.
std::optional<std::string> FindDataFolder(Options& options) {
    if (!options.engine.dataDir.empty()) return std::nullopt;
    try {
        options.engine.dataDir = UserDataFolder();
        return std::nullopt;
    } catch (const Error& error) {
        return error.what();
    }
}

void Play(const Options& options, const std::optional<std::string>& noFolder) {
    Application application(options);
    Engine& engine = application.engine();
    if (noFolder) {
        Log::Alert(fmt::format("Progress is not being saved. {}", *noFolder),
                   {.kind = Log::Notice::Kind::NoFolder, .reason = *noFolder});
    }
    gl::KeepProgramsIn(Files::DataPath("programs"));
    DisplayOpening opening("Arvend", Screen::current().size());
    InstallKitDevices();
    SoundOutput sound;
    application.Start();
    Display* display = nullptr;

    Timer::time_point lastFrame = Timer::now() - kFrameTime;
    Timer::time_point nextFrame = Timer::now();
    Timer::time_point lastDrawing;
    bool isShown = false;
    while (!engine.hasQuit()) {
        // Input is taken after the wait, so that a tap meets the frame that the player is looking at. Until the window
        // is open the game goes on without input and without drawing, and the window's opening ends the wait.
        if (display) {
            std::this_thread::sleep_until(nextFrame);
        } else {
            display = opening.ReadyBy(nextFrame);
        }
        if (display) display->window.PollEvents();

        const Timer::time_point now = Timer::now();
        nextFrame = std::max(nextFrame + kFrameTime, now);
        engine.Step(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());
        sound.Update();
        // The time until the window opens is spent on what the first frame would otherwise do first.
        if (!display) FrameDrawer::PrepareContent();
        if (!display || (engine.isPaused() && now - lastDrawing < kPausedRedrawTime)) continue;
        lastDrawing = now;
        display->window.Present(display->drawer.Draw());
        if (!std::exchange(isShown, true)) InstallControllerRumble();
    }
    if (engine.failure()) throw Error(*engine.failure());
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App commandLine("Arvend: fall, wait for the needle, tap.", "arvend");
    options.AddTo(commandLine);
    CLI11_PARSE(commandLine, argc, argv);

    const std::optional<std::string> noFolder = FindDataFolder(options);
    options.engine.seed = std::random_device()();
    try {
        Play(options, noFolder);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "arvend: %s\n", error.what());
        return 1;
    }
}
