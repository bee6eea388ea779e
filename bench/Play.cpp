// The shipped game, played by the bot.
#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "Measure.h"
#include "backend/FrameDrawer.h"
#include "backend/Window.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/scene/Screen.h"
#include "platform/storage/Files.h"
#include "platform/time/Clock.h"
#include "soak/Marathon.h"

namespace {

// The thread's own time, so that neither other programs nor a wait for the disk count.
double CpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Content folders in which the list of levels is the shipped one, repeated to the given length: the copies are scenes
// of their own, named wherever the shipped levels are named.
class LongerLevelList {
public:
    explicit LongerLevelList(int length)
        : _folder(std::filesystem::temp_directory_path() / fmt::format("levels-{}", getpid())) {
        const std::string shipped = Files::BesideProgram("content");
        nlohmann::json list = Read(shipped + "/levels/List.json"), scenes = Read(shipped + "/scenes.json"),
                       singletons = Read(shipped + "/scenes/Singletons.json");
        nlohmann::json& levels = list.at("_levels");
        const size_t count = levels.size();
        std::vector<std::string> added;
        for (size_t i = count; i < static_cast<size_t>(length); ++i) {
            const std::string original = levels[i % count].at("_scenePath");
            const std::string copy = fmt::format("{}_copy{}", original, i / count);
            levels.push_back({{"_scenePath", copy}});
            scenes[copy] = scenes.at(original);
            added.push_back(copy);
        }
        NameCopies(singletons, added);
        Write("levels/List.json", list);
        Write("scenes.json", scenes);
        Write("scenes/Singletons.json", singletons);
        options.engine.contentDirs = {_folder.string(), shipped};
    }
    ~LongerLevelList() { std::filesystem::remove_all(_folder); }

    DriverOptions options;

private:
    static nlohmann::json Read(const std::string& path) { return nlohmann::json::parse(Files::Read(path).value()); }

    void Write(const std::string& name, const nlohmann::json& value) const {
        Files::WriteAtomically((_folder / name).string(), value.dump());
    }

    // A list that names the scene of the first level names the copies as well.
    static void NameCopies(nlohmann::json& value, const std::vector<std::string>& copies) {
        if (value.is_array() && std::ranges::count(value, nlohmann::json("scenes/Level_01")) > 0) {
            for (const std::string& copy : copies) value.push_back("scenes/" + copy);
            return;
        }
        if (value.is_structured()) {
            for (nlohmann::json& inner : value) NameCopies(inner, copies);
        }
    }

    std::filesystem::path _folder;
};

struct TwentyLevelsResult {
    double timesRealTime = 0, slowestFrameMs = 0, peakMegabytes = 0;
};

// From one frame's first phase to the next one's: the bot's own looking is included.
TwentyLevelsResult PlayTwentyLevels(const DriverOptions& options) {
    Driver driver(options);
    Bot(driver).ReachMenu();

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
    return {Clock::unscaledTime() * 1e3 / (last - begun), slowest, static_cast<double>(usage.ru_maxrss) / 1024};
}

// Headless; first in this file, so that the peak of memory is its own.
void TwentyLevels(benchmark::State& state) {
    for (auto _ : state) {
        const TwentyLevelsResult result = PlayTwentyLevels({});
        state.counters["times_real_time"] = result.timesRealTime;
        state.counters["slowest_frame_ms"] = result.slowestFrameMs;
        state.counters["peak_MB"] = result.peakMegabytes;
    }
}
BENCHMARK(TwentyLevels)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same play with a list of levels of that length, which should not change the peak of memory. Each length plays in
// a child process of its own, so that each peak is its own; it comes out lower than that of TwentyLevels, by the pages
// of the program that the child never touches.
void TwentyLevelsOfALongerList(benchmark::State& state) {
    for (auto _ : state) {
        int channel[2];
        if (pipe(channel) != 0) return state.SkipWithError("No pipe");
        const pid_t child = fork();
        if (child == 0) {
            TwentyLevelsResult result;
            try {
                result = PlayTwentyLevels(LongerLevelList(static_cast<int>(state.range(0))).options);
            } catch (const std::exception& error) {
                fmt::print(stderr, "{}\n", error.what());
            }
            (void)!write(channel[1], &result, sizeof result);
            _exit(0);
        }
        TwentyLevelsResult result;
        const bool isRead = read(channel[0], &result, sizeof result) == sizeof result;
        waitpid(child, nullptr, 0);
        close(channel[0]);
        close(channel[1]);
        if (!isRead || result.peakMegabytes == 0) return state.SkipWithError("The play failed");
        state.counters["slowest_frame_ms"] = result.slowestFrameMs;
        state.counters["peak_MB"] = result.peakMegabytes;
    }
}
BENCHMARK(TwentyLevelsOfALongerList)->Arg(12)->Arg(48)->Arg(192)->Iterations(1)->Unit(benchmark::kMillisecond);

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

// Headless, until the first menu is up. Under callgrind (bench/instructions.py) a launch is counted alone, without
// the end of its run.
void LaunchToFirstMenu(benchmark::State& state) {
    for (auto _ : state) {
        measure::BeginCounting();
        Driver driver({});
        Bot(driver).AwaitNode("Gdpr");
        measure::EndCounting(1);
        state.counters["frames"] = static_cast<double>(Clock::frame());
    }
}
BENCHMARK(LaunchToFirstMenu)->Unit(benchmark::kMillisecond);

// The first frame drawn of the first menu, in a new context of the driver. With the argument 1 it comes as in the game:
// after the drawer's warm-up and with the content prepared while the window opened; with 0 neither was done; 2 is the
// frame after the first, for comparison. Under callgrind (bench/instructions.py) the frame is counted alone.
void FirstDrawnMenu(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Driver driver({});
        Bot(driver).AwaitNode("Gdpr");
        const Window window{Window::Offscreen{}};
        FrameDrawer drawer;
        if (state.range(0)) {
            drawer.Prepare(Screen::current().size());
            glFinish();
            FrameDrawer::PrepareContent();
        }
        if (state.range(0) == 2) {
            drawer.Draw();
            glFinish();
        }
        state.ResumeTiming();
        measure::BeginCounting();
        drawer.Draw();
        glFinish();
        measure::EndCounting(1);
    }
}
BENCHMARK(FirstDrawnMenu)->Arg(0)->Arg(1)->Arg(2)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();

// Draws every frame of the first two levels, the arena among them, at 800 x 600. A frame may take 16.7 ms. With the
// argument 1 a light casts shadows, whatever the levels ask for.
void DrawnFight(benchmark::State& state) {
    using Timer = std::chrono::steady_clock;
    for (auto _ : state) {
        Driver driver({});
        const Window window{Window::Offscreen{}};
        FrameDrawer drawer;
        std::vector<double> frames;
        Timer::time_point last = Timer::now();
        Engine::current().On(Phase::Draw, [&] {
            if (state.range(0) && !DirectionalLight::Main()) {
                SceneObject::Create("Sun")->Add<DirectionalLight>()->shadows = true;
            }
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
BENCHMARK(DrawnFight)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
