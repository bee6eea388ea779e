// The textures of sprites. A model's icon is drawn when it is first asked for, and kept while its sprite lives.
#pragma once

#include <vector>

#include "backend/Gl.h"
#include "backend/SceneRenderer.h"
#include "platform/graphics/Sprite.h"

namespace engine {

class SpriteTextures {
public:
    explicit SpriteTextures(SceneRenderer& renderer) : _renderer(renderer) {}

    // A square texture with colours multiplied by their alpha and v = 0 at the bottom; 0 for a sprite that is no
    // model. It may draw: the framebuffer and viewport are put back, but no other state, so ask before setting any.
    GLuint Get(const Ref<Sprite>& sprite);

private:
    struct Icon {
        Ref<Sprite> sprite;
        gl::Target target;
    };

    gl::Target Draw(const ModelSprite& sprite);

    SceneRenderer& _renderer;
    DrawList _list;
    std::vector<Icon> _icons;
};

}  // namespace engine
