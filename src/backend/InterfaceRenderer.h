// Draws the canvases over whatever the bound framebuffer holds.
#pragma once

#include <memory>
#include <vector>

#include "backend/Gl.h"
#include "backend/GlyphAtlas.h"
#include "backend/SpriteTextures.h"
#include "platform/ui/Drawing.h"

namespace engine {

class InterfaceRenderer {
public:
    explicit InterfaceRenderer(SpriteTextures& sprites);

    // The glyphs are set once, before the first Draw.
    bool hasGlyphs() const { return _atlas != nullptr; }
    void UseGlyphs(std::unique_ptr<GlyphAtlas> atlas) { _atlas = std::move(atlas); }

    // The size is the viewport's, in pixels. Depth test, culling and blending are left off.
    void Draw(int width, int height);

    // Draws nothing with each program and state that Draw uses for shapes and glyphs, which readies the driver for
    // them. It needs no glyphs.
    void Prepare(int width, int height);

    // Lays out what the canvases show into `drawing`, drawing new glyphs into `atlas`; it touches no OpenGL.
    static void Paint(ui::Drawing& drawing, GlyphAtlas& atlas);

private:
    struct Shader {
        explicit Shader(const char* fragmentSource);

        gl::Program program;
        GLint screenSize;
    };

    void UploadGlyphs();
    void Submit(int width, int height);
    const Shader& ShaderFor(ui::Drawing::Source source) const;

    SpriteTextures& _sprites;
    std::unique_ptr<GlyphAtlas> _atlas;
    ui::Drawing _drawing;
    std::vector<GLuint> _textures;  // one for each batch

    Shader _plain;
    Shader _glyphs;
    Shader _sprite;
    gl::Texture _atlasTexture;
    gl::VertexArray _vertexArray;
    gl::Buffer _vertices;
    gl::Buffer _indices;
};

}  // namespace engine
