/*
 * Runs the program frame by frame, with the one running engine reachable through current(). Step
 * takes in input, settles a pending change of pause, and then either only draws or runs the whole
 * frame in a fixed order of phases. Wishes to pause or quit are kept as flags and acted on outside
 * the phases, so the paused state does not change halfway through a frame.
 */
#include "platform/scene/Engine.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/Input.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Screen.h"
#include "platform/scene/World.h"
#include "platform/storage/Prefs.h"
#include "platform/time/Clock.h"
#include "platform/time/Dispatcher.h"
#include "platform/time/Scheduler.h"

namespace engine {

namespace {

Engine* running = nullptr;

constexpr int kPhoneWidth = 450;
constexpr int kPhoneHeight = 800;

}  // namespace

std::string EngineOptions::Setting(std::string_view name) const {
    const auto found = settings.find(name);
    return found == settings.end() ? "" : found->second;
}

Engine::Engine(EngineOptions options) : _options(std::move(options)) {
    if (running) throw Error("An engine is already running");
    detail::EndRun();  // What code outside any run has left.
    running = this;

    // These come first so that they go last: other threads queue actions until they are joined, and anything may log.
    Log::SetEnabled(_options.isEditor);
    Dispatcher::RunQueued();
    Random::Seed(_options.seed);
    if (_options.isPhone) Screen::current().Resize(kPhoneWidth, kPhoneHeight);
}

Engine::~Engine() {
    // Comes first, so that behaviours get the notice while their scenes are still loaded. It does
    // nothing after an earlier quit or an abort.
    Quit();
    Scenes::UnloadAll();
    Scheduler::StopAll();
    World::current().EndFrame();
    detail::EndRun();
    // Cleared last, so that code called by the steps above can still use current().
    running = nullptr;
}

Engine& Engine::current() {
    if (!running) throw Error("No engine is running");
    return *running;
}

void Engine::On(Phase phase, std::function<void()> step) { _steps[static_cast<int>(phase)].Add(std::move(step)); }

void Engine::Step(float realSeconds) {
    if (_quit) return;
    _inFrame = true;
    Input::BeginFrame();
    DeliverPause();
    if (_paused) {
        Run(Phase::Draw);
    } else {
        RunFrame(realSeconds);
    }
    _inFrame = false;
    if (_quitWanted) Quit();
}

void Engine::RunFrame(float realSeconds) {
    Clock::BeginFrame(realSeconds);
    Dispatcher::RunQueued();
    Run(Phase::Input);

    Scenes::RunPending();
    Run(Phase::Scenes);

    // Must precede the updates, which Behaviour::Run skips for a behaviour that has not started. A
    // frame may then take no fixed step, or several.
    Run(Phase::Start);
    while (Clock::TakeFixedStep()) Run(Phase::FixedUpdate);
    Run(Phase::Update);

    Scheduler::Step();
    // Goes by the order of the enum: a phase added after Routines is run without a change here,
    // but one added before it needs its own call above.
    for (int phase = static_cast<int>(Phase::Routines); phase < kPhaseCount; ++phase) Run(static_cast<Phase>(phase));

    Scheduler::StepEndOfFrame();
    World::current().EndFrame();
    Prefs::FlushIfDue();
}

void Engine::Run(Phase phase) {
    _steps[static_cast<int>(phase)].RaiseGuarded();
    World::current().Run(phase);
}

void Engine::DeliverPause() {
    // Only the latest wish counts: a pause taken back before the next frame is never announced.
    if (_pauseWanted == _paused) return;
    _paused = _pauseWanted;
    World::current().NotifyPause(_paused);
    if (_paused) Prefs::Flush();
}

void Engine::Quit() {
    _quitWanted = true;
    // Within a frame only the wish is recorded, and Step calls again once _inFrame is cleared.
    // Testing _quit keeps the notice to one.
    if (_inFrame || _quit) return;
    _quit = true;
    World::current().NotifyQuit();
    Prefs::Flush();
}

void Engine::Abort(std::string reason) {
    _failure = std::move(reason);
    // A later Quit, from Step or the destructor, now returns before its notice and flush.
    _quit = true;
}

}  // namespace engine
