#include "schema/RunningGame.h"

#include "platform/core/PerRun.h"

Contexts& RunningGame() { return PerRun<Contexts>(); }
