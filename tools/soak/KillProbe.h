// The kill probe: plays the game in a process of its own, ends it with SIGKILL at a random moment, starts it again on
// the same data folder, and checks that the files still parse and that the player holds at least what the saves had
// promised at the last point where they promise it (docs/architecture.md, "Saves").
#pragma once

#include <string>
#include <vector>

struct KillOptions {
    std::string drive;  // The path of arvend-drive.
    bool older = false;
    unsigned seed = 1;
    int runs = 100;
    double seconds = 600;   // Of all runs together; no run starts after that.
    int longestRun = 3000;  // Commands before the kill, at most; each run draws its own number.
};

struct KillReport {
    int runs = 0;
    int files = 0;                    // Read after the restarts.
    int validFiles = 0;               // Of those, the ones that parse as a save.
    std::vector<std::string> losses;  // One line for each thing lost, with its run.
};

// Prints a line for each run.
[[nodiscard]] KillReport RunKills(const KillOptions& options);
