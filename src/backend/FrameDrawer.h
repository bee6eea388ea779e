// Draws the running engine's frame: the scene through the main camera, and the interface over it.
// It needs a Window for as long as it lives.
#pragma once

#include <optional>

#include "backend/Gl.h"
#include "backend/InterfaceRenderer.h"
#include "backend/SceneRenderer.h"
#include "backend/SpriteTextures.h"

class FrameDrawer {
public:
    // At the size of the engine's Screen. Hand the result to Window::Present, or Read it for its pixels.
    const gl::Target& Draw();

    // What the last frame showed of the scene.
    const DrawList& drawList() const { return _list; }

private:
    void DrawScene();

    SceneRenderer _scene;
    SpriteTextures _sprites{_scene};
    InterfaceRenderer _interface{_sprites};
    DrawList _list;
    std::optional<gl::Target> _frame;
};
