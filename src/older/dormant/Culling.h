// Ways to switch off what is out of sight. No shipped scene uses them.
#pragma once

#include <vector>

#include "platform/scene/SceneObject.h"
#include "schema/UsingEngine.h"

namespace older {

// Deactivates its object, for good, once the camera has seen its mesh and then lost sight of it.
class CameraVisibility : public Behaviour {
    void LateUpdate() override;

    bool _wasVisible = false;
};

struct ChunkScript : Behaviour {
    float startXOfChunk = 0;
    float endXOfChunk = 0;
    Ref<SceneObject> chunk;
    FIELDS(startXOfChunk, endXOfChunk, chunk)

    [[nodiscard]] bool IsVisible(float x, float offset) const {
        return startXOfChunk - offset <= x && x <= endXOfChunk + offset;
    }
};

// Keeps only those chunks active that lie within `offset` of the object tagged "Player", along x.
class TrackManager : public Behaviour {
public:
    float offset = 0;
    FIELDS(offset)

    void Init(std::vector<Ref<ChunkScript>> chunks) { m_chunks = std::move(chunks); }

private:
    void OnStart() override;
    void Update() override;

    Ref<SceneObject> m_Player;
    std::vector<Ref<ChunkScript>> m_chunks;
};

}  // namespace older
