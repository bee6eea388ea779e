// One run of the game, without any device: the engine, every type that content can name, and the first scene.
#pragma once

#include "app/Options.h"

class Application {
public:
    explicit Application(const Options& options);

    // Loads the first scene, which starts the game; devices and kits are installed before it. An Error if start-up
    // fails.
    void Start();

    [[nodiscard]] Engine& engine() { return _engine; }
    [[nodiscard]] bool isOlder() const { return _older; }

private:
    Engine _engine;
    bool _older;
};
