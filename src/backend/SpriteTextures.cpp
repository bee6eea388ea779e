/*
 * Turns model sprites into square textures and caches them by sprite. Get answers from the cache
 * or has Draw record the model, render it into a target of its own and build the smaller copies.
 * The draw list is shared by all icons and recorded anew for each.
 */
#include "backend/SpriteTextures.h"

#include <array>

#include "platform/graphics/Framing.h"

namespace engine {

namespace {

constexpr int kLevels = 4;  // of ever smaller copies, so that an icon stays smooth when it is shown small
// 1 << 4 is 16, which halved four times is 1, so even the smallest copy has a pixel.
constexpr int kSmallest = 1 << kLevels;
constexpr int kLargest = 1024;

}  // namespace

GLuint SpriteTextures::Get(const Ref<Sprite>& sprite) {
    const auto known = std::ranges::find(_icons, sprite, &Icon::sprite);
    if (known != _icons.end()) return known->target.texture();
    const Ref<ModelSprite> modelSprite = sprite.As<ModelSprite>();
    if (!modelSprite || !modelSprite->model) return 0;

    GLint framebuffer = 0;
    std::array<GLint, 4> viewport{};
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_VIEWPORT, viewport.data());

    // Icons of sprites that are gone are dropped only here, when a new one is added.
    std::erase_if(_icons, [](const Icon& icon) { return !icon.sprite; });
    _icons.push_back({sprite, Draw(*modelSprite)});

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    return _icons.back().target.texture();
}

gl::Target SpriteTextures::Draw(const ModelSprite& sprite) {
    _list.Begin(Framing(sprite.angle, 1).Include(*sprite.model).Fit(sprite.zoom));
    DrawModel(_list, *sprite.model);
    _list.Finish();

    // Icons take the standard light, whatever level is being played.
    const int size = std::clamp(sprite.size, kSmallest, kLargest);
    gl::Target target(size, size, kLevels);
    _renderer.Draw(_list, RenderSettings{}, Math::kClear, target);
    // The smaller copies are computed from the finished picture, so this must follow the drawing.
    glBindTexture(GL_TEXTURE_2D, target.texture());
    glGenerateMipmap(GL_TEXTURE_2D);
    return target;
}

}  // namespace engine
