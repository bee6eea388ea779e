// A subscription runs commands when one change event fires. It never starts by itself: a host hands it the entity to
// listen on, and takes it back.
#pragma once

#include "base/wiring/Entries.h"
#include "platform/entities/Entity.h"
#include "schema/UsingEngine.h"

// A behaviour, so that what it runs is handed the game that it reads.
struct Sub_Ent_Base_MBeh : GameBehaviour {
    virtual void Sub(IEntity& iEnt) = 0;
    virtual void UnSub(IEntity& iEnt) = 0;
};

// Hears of every entity of a context. It is given an entity of that context that only carries listeners.
struct Sub_Ent_Any_Base_MBeh : Sub_Ent_Base_MBeh {};

// Hears of the one game entity that it is given.
struct Sub_Ent_Self_Base_MBeh : Sub_Ent_Base_MBeh {};
