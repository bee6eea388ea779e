// The shipped game, played by the bot.
#include <sys/resource.h>
#include <chrono>

#include "Measure.h"
#include "backend/FrameDrawer.h"
#include "backend/Window.h"
#include "platform/time/Clock.h"
#include "soak/Marathon.h"

namespace {

// The thread's own time, so that neither other programs nor a wait for the disk count.
double CpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Headless; first in this file, so that the peak of memory is its own.
void TwentyLevels(benchmark::State& state) {
    for (auto _ : state) {
        Driver driver({});
        Bot(driver).ReachMenu();

        // From one frame's first phase to the next one's: the bot's own looking is included.
        double last = CpuMilliseconds(), slowest = 0;
        const double begun = last;
        Engine::current().On(Phase::Input, [&] {
            const double now = CpuMilliseconds();
            slowest = std::max(slowest, now - std::exchange(last, now));
        });
        Marathon marathon(driver);
        for (int level = 0; level < 20; ++level) marathon.PlayLevel();

        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        state.counters["times_real_time"] = Clock::unscaledTime() * 1e3 / (last - begun);
        state.counters["slowest_frame_ms"] = slowest;
        state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
    }
}
BENCHMARK(TwentyLevels)->Iterations(1)->Unit(benchmark::kMillisecond);

// The fall from the second enemy's remains until the third is near.
void SteadyFall(benchmark::State& state) {
    Driver driver({});
    Bot bot(driver);
    bot.StartLevel();
    for (int kills = 0; kills < 2; ++kills) bot.Strike(HitResult::Regular);
    bot.Await("the next enemy", [] { return GameState::Read().enemy->index == 2; });
    Measure(state, [&] { driver.Step(); });
    if (GameState::Read().playerState != PlayerState::Fall) state.SkipWithError("The fall was over too soon");
}
BENCHMARK(SteadyFall)->Iterations(30)->Unit(benchmark::kMicrosecond);

void LaunchToFirstMenu(benchmark::State& state) {
    for (auto _ : state) {
        Driver driver({});
        Bot(driver).AwaitNode("Gdpr");
        state.counters["frames"] = static_cast<double>(Clock::frame());
    }
}
BENCHMARK(LaunchToFirstMenu)->Unit(benchmark::kMillisecond);

// Draws every frame of the first two levels, the arena among them, at 800 x 600. A frame may take 16.7 ms.
void DrawnFight(benchmark::State& state) {
    using Timer = std::chrono::steady_clock;
    for (auto _ : state) {
        Driver driver({});
        const Window window{Window::Offscreen{}};
        FrameDrawer drawer;
        std::vector<double> frames;
        Timer::time_point last = Timer::now();
        Engine::current().On(Phase::Draw, [&] {
            drawer.Draw();
            glFinish();
            const Timer::time_point now = Timer::now();
            const std::chrono::duration<double, std::milli> took = now - std::exchange(last, now);
            if (GameState::Read().node == "Game") frames.push_back(took.count());
        });
        for (int level = 0; level < 2; ++level) Bot(driver).WinLevel();

        std::ranges::sort(frames);
        state.counters["frames"] = static_cast<double>(frames.size());
        state.counters["median_ms"] = frames[frames.size() / 2];
        state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
        state.counters["slowest_ms"] = frames.back();
    }
}
BENCHMARK(DrawnFight)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
