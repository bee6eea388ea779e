/*
 * Fetches the running game at each call and stores nothing.
 */
#include "base/wiring/Entries.h"

#include "schema/RunningGame.h"

Contexts& GameBehaviour::RunningGame() const { return RunningGameAccess::Get(); }

Contexts& GameAsset::RunningGame() const { return RunningGameAccess::Get(); }
