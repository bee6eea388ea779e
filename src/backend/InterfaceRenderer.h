// Draws the canvases over whatever the bound framebuffer holds.
#pragma once

#include <vector>

#include "backend/Gl.h"
#include "backend/GlyphAtlas.h"
#include "backend/SpriteTextures.h"
#include "platform/ui/Drawing.h"

class InterfaceRenderer {
public:
    explicit InterfaceRenderer(SpriteTextures& sprites);

    // The size is the viewport's, in pixels. Depth test, culling and blending are left off.
    void Draw(int width, int height);

private:
    struct Shader {
        explicit Shader(const char* fragmentSource);

        gl::Program program;
        GLint screenSize;
    };

    void UploadGlyphs();
    const Shader& ShaderFor(ui::Drawing::Source source) const;

    SpriteTextures& _sprites;
    GlyphAtlas _atlas;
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
