// The game that this process runs: its nine contexts and the service registry they hold. It is the one way in from the
// engine, and only the places where the engine calls into the game read it: a behaviour's life-cycle calls and
// handlers (windows and buttons among them), designer-wired commands, and the methods of assets. Everything they call
// takes the game as a parameter (`Contexts& contexts`), and a service made in code is bound to the game it was made
// for, so that systems built on a game of their own (a test's, a benchmark's, a tool's) touch only that game.
#pragma once

#include "schema/Contexts.h"

// Made on first use and kept for the run, like all process-wide state: it goes with the engine.
[[nodiscard]] Contexts& RunningGame();
