// The game that this process runs: its nine contexts and the service registry they hold.
//
// It is the one way in from the engine, and it has no public door. Only the bases of what the engine and content call
// into (a game behaviour, a game asset, the game commands' wrapper) read it, each through a protected member of its
// own; everything they call takes the game as a parameter (`Contexts& contexts`). Tests, tools and benchmarks, which
// stand outside the game, look into the one they run through the application that runs it. A helper of the game
// cannot name it, so that systems built on a game of their own (a test's, a benchmark's, a tool's) touch only that
// game.
#pragma once

#include "schema/Contexts.h"

class GameBehaviour;
class GameAsset;
class CfCmd_Game_Base;
class Application;

class RunningGameAccess {
    friend class GameBehaviour;
    friend class GameAsset;
    friend class CfCmd_Game_Base;
    friend class Application;

    // Made on first use and kept for the run, like all process-wide state: it goes with the engine.
    [[nodiscard]] static Contexts& Get();
};
