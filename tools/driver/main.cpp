// arvend-drive: scripted play, a command a line on standard input.
#include <CLI/CLI.hpp>
#include <iostream>

#include "driver/Protocol.h"

int main(int argc, char** argv) {
    // The keys serve as the allowed values of --ads and the map then translates the choice, so the
    // lookup after parsing always finds its entry.
    const std::map<std::string, kits::AdEnding> adEndings = {{"reward", kits::AdEnding::Reward},
                                                             {"skip", kits::AdEnding::Skip},
                                                             {"fail", kits::AdEnding::Fail},
                                                             {"none", kits::AdEnding::None}};
    DriverOptions options;
    std::string ads = "reward";
    CLI::App commandLine("Plays Arvend from a script; see docs/driver.md. Without --data-dir nothing is saved.",
                         "arvend-drive");
    options.AddTo(commandLine);
    commandLine.add_option("--seed", options.engine.seed, "The same seed and input give the same output");
    commandLine.add_option("--ads", ads, "How advertisements end")->check(CLI::IsMember(adEndings));
    // Returns from main with CLI11's exit code on --help or a bad option, before any driver is
    // made.
    CLI11_PARSE(commandLine, argc, argv);
    options.ads = adEndings.at(ads);

    try {
        Driver driver(options);
        // The quit is tested first, so that after it no further line is waited for.
        for (std::string line; !driver.hasQuit() && std::getline(std::cin, line);) {
            // std::endl flushes, so a script on a pipe gets each answer before it has to send the
            // next command.
            std::cout << Answer(driver, line) << std::endl;
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "arvend-drive: " << error.what() << '\n';
        return 1;
    }
}
