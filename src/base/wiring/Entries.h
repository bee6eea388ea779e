// Where the engine and content call into the game: the bases of the game's behaviours and assets. These, and the game
// commands' wrapper (Commands.h), are the only code that reads the running game. Each reads it where it is called, in
// its life-cycle calls, its handlers, its provider's entry or a member bound when it is made, and hands it down as a
// parameter, so that what it calls works on whatever game it was given.
#pragma once

#include "platform/content/Asset.h"
#include "platform/scene/Behaviour.h"
#include "schema/Contexts.h"

// A behaviour that reads or changes the game.
class GameBehaviour : public Behaviour {
protected:
    // A member, so that only the behaviour itself reaches it: not a static of its class, nor anything it calls.
    [[nodiscard]] Contexts& RunningGame() const;
};

// An asset that reads or changes the game, in an operation that content calls by name.
class GameAsset : public Asset {
protected:
    [[nodiscard]] Contexts& RunningGame() const;
};
