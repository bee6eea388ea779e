// The command line that the game and its tools share.
#pragma once

#include <string>

#include "platform/scene/Engine.h"
#include "schema/UsingEngine.h"

namespace CLI {
class App;
}

struct Options {
    EngineOptions engine;
    bool older = false;  // Opens the older game.

    // With the content that the build has put beside the program.
    Options();

    // Parsing the command line then fills this object.
    void AddTo(CLI::App& commandLine);

    // A JSON object of texts. An Error names the file, and the line and column that cannot be parsed or the
    // setting that is unknown or not a text.
    void ReadSettings(const std::string& path);
};
