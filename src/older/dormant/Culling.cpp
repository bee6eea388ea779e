/*
 * Two per-frame checks deactivate scene objects, one when a mesh leaves the camera's view, the
 * other by a chunk's distance from the player.
 */
#include "older/dormant/Culling.h"

#include "platform/graphics/Renderer.h"
#include "platform/scene/Scenes.h"

namespace older {

void CameraVisibility::LateUpdate() {
    const Ref<MeshRenderer> renderer = object().Find<MeshRenderer>();
    const bool isVisible = renderer && renderer->IsVisible();
    // The exchange stores this frame's answer and yields the last one, so an object not yet seen
    // stays active.
    if (std::exchange(_wasVisible, isVisible) && !isVisible) object().SetActive(false);
}

void TrackManager::OnStart() { m_Player = Scenes::FindWithTag("Player"); }

void TrackManager::Update() {
    for (const Ref<ChunkScript>& piece : m_chunks) {
        piece->chunk->SetActive(piece->IsVisible(m_Player->position().x, offset));
    }
}

}  // namespace older
