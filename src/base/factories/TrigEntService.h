// Timers that serve a game entity and die with it. Times are seconds of game time.
#pragma once

#include "schema/Contexts.h"

class TrigEntService : public Object, public ITrigEntService {
public:
    TrigEntity& Lifetime(Contexts& contexts, float sec, GameEntity& gameEnt) override;
    // Drives the entity's Charge_Progress01, in place of any earlier charge timer.
    TrigEntity& RecreateChargeTimer(Contexts& contexts, GameEntity& ent, float totalSec, float secPassed) override;
    // Spawns at once and then after each interval, `count` times in all but at least once.
    TrigEntity& SpawnTimer(Contexts& contexts, GameEntity& spawnerEnt, int count, float intervalSec,
                           Ref<EntConfig_Base_SObj> entConfig) override;
};
