// The real game, from the moment it is started to the first swap that shows its menu, in a window of the display
// that DISPLAY names (under Xvfb for a steady figure). Each launch is a process of its own, with the preload of
// bench/launch beside it, which ends the game at that swap.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/storage/Files.h"
#include "schema/UsingEngine.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

int64_t Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

struct Launch {
    double milliseconds = 0;
    int swaps = 0;
};

// Returns no swaps when the game ended before it showed anything.
Launch LaunchOnce(const fs::path& dataDir, const fs::path& report) {
    fs::remove(report);
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) environment.emplace_back(*entry);
    environment.push_back("LD_PRELOAD=" + Files::BesideProgram("libarvend_first_swap.so"));
    environment.push_back("ARVEND_FIRST_SWAP_REPORT=" + report.string());
    const std::string program = Files::BesideProgram("arvend");
    const std::string dataDirOption = "--data-dir=" + dataDir.string();
    std::vector<char*> arguments{const_cast<char*>(program.c_str()), const_cast<char*>(dataDirOption.c_str()), nullptr};

    // Taken last, so that building the environment does not count.
    environment.push_back("ARVEND_LAUNCHED_NS=" + std::to_string(Now()));
    std::vector<char*> pointers;
    for (std::string& entry : environment) pointers.push_back(entry.data());
    pointers.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments.data(), pointers.data()) != 0) return {};
    int status = 0;
    waitpid(child, &status, 0);

    Launch launch;
    long long nanoseconds = 0;
    if (std::ifstream in(report); in >> nanoseconds >> launch.swaps) launch.milliseconds = nanoseconds / 1e6;
    return launch;
}

// Warm: the data folder has been used once before, as it has for every launch but a player's first.
void LaunchToFirstDrawnMenu(benchmark::State& state, bool warm) {
    if (!std::getenv("DISPLAY")) return state.SkipWithError("Needs a display, such as one of Xvfb");
    const fs::path folder = fs::temp_directory_path() / ("arvend-launch-" + std::to_string(getpid()));
    const fs::path report = folder / "report";
    fs::create_directories(folder);
    if (warm) LaunchOnce(folder / "data", report);
    for (auto _ : state) {
        if (!warm) fs::remove_all(folder / "data");
        const Launch launch = LaunchOnce(folder / "data", report);
        if (launch.swaps == 0) {
            state.SkipWithError("The game showed no menu");
            break;
        }
        state.SetIterationTime(launch.milliseconds / 1e3);
        state.counters["swaps"] = launch.swaps;
    }
    fs::remove_all(folder);
}

BENCHMARK_CAPTURE(LaunchToFirstDrawnMenu, Warm, true)
    ->Iterations(1)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LaunchToFirstDrawnMenu, FirstEver, false)
    ->Iterations(1)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
