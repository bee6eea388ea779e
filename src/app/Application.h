// One run of the game, without any device: the engine, every type that content can name, and the first scene.
#pragma once

#include "app/Options.h"

class Contexts;

class Application {
public:
    explicit Application(const Options& options);

    // Loads the first scene, which starts the game; devices and kits are installed before it. An Error if start-up
    // fails.
    void Start();

    [[nodiscard]] Engine& engine() { return _engine; }
    [[nodiscard]] bool isOlder() const { return _older; }

    // The game that this process runs, for what stands outside it and looks in: tests, tools and benchmarks. The
    // game's own code is handed its game instead, and no file of it but the program's entry includes this header.
    [[nodiscard]] static Contexts& Game();

private:
    Engine _engine;
    bool _older;
};
