/*
 * Lays the chunks end to end, moving each so that its pivot lands on the slot of the chunk before
 * it, beginning at the root slot.
 */
#include "fight/levels/LevelChunks.h"

#include <algorithm>

#include "base/util/ValueHelpers.h"
#include "platform/scene/SceneObject.h"

void LevelChunk_Orderer_MBeh::Refresh() {
    std::vector<Ref<LevelChunk_MBeh>> chunks = object().FindAllInChildren<LevelChunk_MBeh>();
    // Takes the last chunks out of the shuffle, or they would be laid twice.
    std::erase_if(chunks, [this](const auto& chunk) { return std::ranges::count(_levelChunksLast, chunk) > 0; });
    ListExtensions::Shuffle(chunks);
    chunks.insert(chunks.end(), _levelChunksLast.begin(), _levelChunksLast.end());

    Ref<LevelChunk_Slot_MBeh> slot = _rootSlot;
    for (const Ref<LevelChunk_MBeh>& chunk : chunks) {
        const Vec3 shift = slot->object().position() - chunk->_pivot->object().position();
        chunk->object().SetPosition(chunk->object().position() + shift);
        slot->Pivot = chunk->_pivot;
        slot = chunk->_slot;
    }
}
