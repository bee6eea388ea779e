// The game names the engine's classes and functions as its own. The engine keeps them in its namespace so that they
// never meet the game's names; the game imports them here, once, and every game header reaches this one first.
#pragma once

namespace engine {}

using namespace engine;
