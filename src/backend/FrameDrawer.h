// Draws the running engine's frame: the scene through the main camera, and the interface over it.
// It needs a Window for as long as it lives.
#pragma once

#include <optional>

#include "backend/Gl.h"
#include "backend/InterfaceRenderer.h"
#include "backend/SceneRenderer.h"
#include "backend/SpriteTextures.h"

namespace engine {

class FrameDrawer {
public:
    // At the size of the engine's Screen. Hand the result to Window::Present, or Read it for its pixels.
    const gl::Target& Draw();

    // Draws a frame of that size in pixels that shows nothing, with each kind of draw that a menu's frame makes, which
    // readies the driver for the first real one. It touches nothing of the engine, so another thread may call it.
    const gl::Target& Prepare(glm::ivec2 size);

    // Does ahead, on the engine's thread, the work on the processor that the next Draw would begin with: builds the
    // meshes in the scene, lays out the interface and draws the glyphs of its texts. It needs no window, so the game
    // calls it while its display is still opening; the next drawer to draw takes those glyphs over.
    static void PrepareContent();

    // What the last frame showed of the scene.
    const DrawList& drawList() const { return _list; }

private:
    void Fit(glm::ivec2 size);
    void DrawScene();

    SceneRenderer _scene;
    SpriteTextures _sprites{_scene};
    InterfaceRenderer _interface{_sprites};
    DrawList _list;
    std::optional<gl::Target> _frame;
};

}  // namespace engine
