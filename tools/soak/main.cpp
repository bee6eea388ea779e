// arvend-soak: the long runs. The tests make short ones of the same.
#include <fmt/core.h>
#include <unistd.h>
#include <CLI/CLI.hpp>
#include <fstream>

#include "platform/storage/Files.h"
#include "platform/time/Clock.h"
#include "soak/KillProbe.h"
#include "soak/Marathon.h"
#include "soak/Monkey.h"
#include "soak/ProgressCurve.h"

namespace {

// Linux lists sizes in /proc/self/statm in pages, the total first, so that field is read only to
// get to the resident one. With pages of 4096 bytes, 25600 resident pages give 100 megabytes. If
// the file can't be read, the answer is 0.
double ResidentMegabytes() {
    long size = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// One driver serves all the levels, so growth in entities, objects or memory from line to line is
// growth within a single process and game. The values printed in the loop must stay in the order
// of the header's columns.
void RunMarathon(const DriverOptions& options, int levels) {
    Driver driver(options);
    Marathon marathon(driver);
    fmt::print("wins level minutes coins upgrades power safe% entities objects megabytes\n");
    for (int wins = 1; wins <= levels; ++wins) {
        const auto [game, objects, upgrades] = marathon.PlayLevel();
        driver.ForgetCaptures();
        fmt::print("{} {} {:.1f} {} {} {} {:.0f} {} {} {:.1f}\n", wins, game.level, Clock::unscaledTime() / 60,
                   game.coins, upgrades, game.power, 100 * game.safeShare(), game.entities, objects,
                   ResidentMegabytes());
    }
}

// Each seed has its own way for advertisements to end, and its own shape of screen. Answers with the number that
// failed.
int RunMonkeys(DriverOptions options, int seeds, int frames) {
    constexpr std::array kEndings = {kits::AdEnding::Reward, kits::AdEnding::Skip, kits::AdEnding::Fail,
                                     kits::AdEnding::ByPlayer, kits::AdEnding::None};
    int failed = 0;
    for (int i = 0; i < seeds; ++i, ++options.engine.seed) {
        const auto seed = static_cast<unsigned>(options.engine.seed);
        // Ending and screen follow from the seed itself, not from the loop's index, so a failed
        // seed can be run alone with the same setup. Seed 7 gets Fail (7 % 5 = 2) on a phone (7 %
        // 2 = 1). As 5 and 2 share no factor, ten seeds in a row pair each ending with both
        // screens.
        options.ads = kEndings[seed % kEndings.size()];
        options.engine.isPhone = seed % 2 == 1;
        Driver driver(options);
        // An Error ends this seed alone, and the next one starts with a new driver. The driver is
        // declared outside the block, so it still exists when the handler reads the clock's frame.
        try {
            Monkey monkey(driver, seed);
            monkey.Play(frames);
            monkey.FindWayBack();
            fmt::print("seed {}: {} frames\n", seed, Clock::frame());
        } catch (const Error& error) {
            fmt::print("seed {}: FAILED at frame {}: {}\n", seed, Clock::frame(), error.what());
            ++failed;
        }
    }
    return failed;
}

void RunCurve(DriverOptions options, int levels, int seeds, int maxAttempts, const std::vector<std::string>& names) {
    const unsigned first = options.engine.seed;
    for (const CurvePlayer& player : CurvePlayer::All()) {
        // Without names everyone plays. A skipped player prints no table.
        if (!names.empty() && std::ranges::find(names, player.name) == names.end()) continue;
        std::vector<std::vector<CurveLevel>> runs;
        // Each chosen player goes through the same seeds, and each run has a driver of its own, so
        // nothing in the driver carries over. With --seed 10 and 5 runs, the seeds are 10 to 14.
        for (unsigned seed = first; seed < first + static_cast<unsigned>(seeds); ++seed) {
            options.engine.seed = seed;
            Driver driver(options);
            runs.push_back(CurveRun(driver, player, seed).Play(levels, maxAttempts));
        }
        PrintCurve(player, runs);
        fmt::print("\n");
    }
}

int RunKillProbe(KillOptions options, bool older) {
    if (options.drive.empty()) options.drive = Files::BesideProgram("arvend-drive");
    options.older = older;
    const KillReport report = RunKills(options);
    fmt::print("runs {}, files {}, valid {}, lost {}\n", report.runs, report.files, report.validFiles,
               report.losses.size());
    for (const std::string& loss : report.losses) fmt::print("  lost: {}\n", loss);
    // Success needs both: nothing lost, and as many valid files as files. With 10 files of which 9
    // are valid the answer is 1, even when the list of losses is empty.
    return report.losses.empty() && report.validFiles == report.files ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    DriverOptions options;
    int levels = 300, seeds = 40, frames = 50'000;
    CLI::App commandLine("Plays Arvend for a long time, and fails on any error or stall.", "arvend-soak");
    options.AddTo(commandLine);
    commandLine.add_option("--seed", options.engine.seed, "The first seed");
    CLI::App* marathon = commandLine.add_subcommand("marathon", "A good player wins level after level");
    marathon->add_option("--levels", levels)->capture_default_str();
    CLI::App* monkey = commandLine.add_subcommand("monkey", "Random input");
    monkey->add_option("--seeds", seeds)->capture_default_str();
    monkey->add_option("--frames", frames, "For each seed")->capture_default_str();
    CLI::App* curve = commandLine.add_subcommand("curve", "Simulated players, and how their progress feels");
    // Apart from `levels` and `seeds` above, because the curve has smaller defaults. The values
    // must be set before the options are added, since capture_default_str() copies them into the
    // help at that moment.
    int maxAttempts = 25, curveLevels = 100, curveSeeds = 5;
    std::vector<std::string> players;
    curve->add_option("--levels", curveLevels, "Played by each")->capture_default_str();
    curve->add_option("--seeds", curveSeeds, "Runs of each player")->capture_default_str();
    curve->add_option("--max-attempts", maxAttempts, "At one level, before the player gives up")->capture_default_str();
    curve->add_option("--players", players, "Of casual, frugal and skilled; all by default");
    KillOptions kills;
    CLI::App* killProbe = commandLine.add_subcommand("kills", "Kills the game at random moments and checks its saves");
    killProbe->add_option("--runs", kills.runs)->capture_default_str();
    killProbe->add_option("--seconds", kills.seconds, "Of all runs; none starts after that")->capture_default_str();
    killProbe->add_option("--longest", kills.longestRun, "Commands before a kill, at most")->capture_default_str();
    killProbe->add_option("--drive", kills.drive, "The game to kill; by default the arvend-drive beside this");
    commandLine.require_subcommand(1);
    // Returns from main by itself on --help or a bad command line, so the code below runs only
    // with exactly one subcommand chosen.
    CLI11_PARSE(commandLine, argc, argv);

    try {
        if (killProbe->parsed()) {
            // --seed is bound to the driver's options alone, so the kill probe needs it copied
            // over.
            kills.seed = options.engine.seed;
            return RunKillProbe(kills, options.older);
        }
        // The count is cut down to 0 or 1 because an exit status keeps only 8 bits: 256 failed
        // seeds would read as success.
        if (monkey->parsed()) return RunMonkeys(options, seeds, frames) == 0 ? 0 : 1;
        if (curve->parsed()) {
            RunCurve(options, curveLevels, curveSeeds, maxAttempts, players);
            return 0;
        }
        // Needs no check, as marathon is the one subcommand left.
        RunMarathon(options, levels);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "arvend-soak: {}\n", error.what());
        return 1;
    }
}
