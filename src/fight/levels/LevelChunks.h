// A level scene may be made of chunks that are shuffled and laid end to end each time it is loaded.
#pragma once

#include <vector>

#include "base/factories/CreateEntList.h"
#include "platform/scene/Behaviour.h"

// The point by which a chunk is laid onto a slot.
struct LevelChunk_Pivot_MBeh : Behaviour {};

// The point at which the next chunk attaches.
struct LevelChunk_Slot_MBeh : Behaviour {
    Ref<LevelChunk_Pivot_MBeh> Pivot;  // The one last laid here.
    FIELDS(Pivot)
};

struct LevelChunk_MBeh : Behaviour {
    Ref<LevelChunk_Pivot_MBeh> _pivot;
    Ref<LevelChunk_Slot_MBeh> _slot;
    FIELDS(_pivot, _slot)
};

// Lays out the active chunks below it. It belongs on a root object, ahead of the one whose entities they hold.
struct LevelChunk_Orderer_MBeh : Behaviour, IRefresh {
    Ref<LevelChunk_Slot_MBeh> _rootSlot;
    std::vector<Ref<LevelChunk_MBeh>> _levelChunksLast;  // Not shuffled: these end the level, in this order.
    FIELDS(_rootSlot, _levelChunksLast)

    void Refresh();
    void Refresh(Contexts&) override { Refresh(); }
};
