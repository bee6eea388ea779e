#include "schema/RunningGame.h"

#include "platform/core/PerRun.h"
#include "schema/ContextsKey.h"

namespace {
// A type of its own, so that no other code can name this run's instance.
struct RunningGameSlot {
    Contexts contexts{ContextsKey{}};
};
}  // namespace

Contexts& RunningGameAccess::Get() { return PerRun<RunningGameSlot>().contexts; }
