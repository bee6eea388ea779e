/*
 * Lays the interface out into one list of vertices, indices and batches, then sends it to OpenGL
 * with at most one draw call for each batch. Draw keeps a fixed order: Paint fills the drawing and
 * the atlas, each batch gets its texture, UploadGlyphs copies new glyph rows to the atlas texture,
 * and Submit draws. Texture i belongs to batch i, so both lists must stay equally long. Prepare
 * goes through Submit too, with a made-up drawing.
 */
#include "backend/InterfaceRenderer.h"

namespace engine {

namespace {

using Source = ui::Drawing::Source;
using Corner = ui::Drawing::Vertex;

// Positions are in pixels from the lower left corner: on a screen 800 wide, x = 200 becomes 200 /
// 800 * 2 - 1 = -0.5.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
uniform vec2 screenSize;
out vec2 uv;
out vec4 color;
void main() {
    uv = vertexUv;
    color = vertexColor;
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
})";

// Three tiny programs and not one with branches: a software renderer pays for every instruction in every pixel.
constexpr const char* kPlainShader = R"(
in vec4 color;
out vec4 pixel;
void main() { pixel = color; })";

// The coverage scales alpha along with the colour, as the blend function in Submit expects colours
// already multiplied by alpha.
constexpr const char* kGlyphShader = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 pixel;
void main() { pixel = color * texture(picture, uv).r; })";

constexpr const char* kSpriteShader = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 pixel;
void main() { pixel = color * texture(picture, uv); })";

// Rounds both edges and not the size, so that clips sharing an edge also share a pixel boundary:
// 10.4 to 20.6 becomes 10 to 21, 11 pixels wide.
void Scissor(const ui::Rect& clip) {
    const glm::ivec2 min(glm::round(clip.min));
    const glm::ivec2 max(glm::round(clip.max));
    glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
}

}  // namespace

InterfaceRenderer::Shader::Shader(const char* fragmentSource)
    : program(kVertexShader, fragmentSource), screenSize(program.Uniform("screenSize")) {}

InterfaceRenderer::InterfaceRenderer(SpriteTextures& sprites)
    : _sprites(sprites),
      _plain(kPlainShader),
      _glyphs(kGlyphShader),
      _sprite(kSpriteShader),
      _atlasTexture(gl::MakeTexture(GL_R8, GlyphAtlas::kSide, GlyphAtlas::kSide)) {
    // The vertex array remembers which buffer was bound when each attribute was set, so
    // `_vertices` must be bound first; Submit then only refills that buffer.
    glBindVertexArray(_vertexArray.id());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.id());
    gl::SetAttribute(0, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, position));
    gl::SetAttribute(1, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, uv));
    gl::SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Corner), offsetof(Corner, color));
    glBindVertexArray(0);
}

void InterfaceRenderer::Paint(ui::Drawing& drawing, GlyphAtlas& atlas) {
    ui::Draw(drawing, atlas);
    if (atlas.isFull()) {
        // Clearing voids the places of glyphs already laid out, so the whole drawing is laid out
        // again. If the glyphs still do not fit, the rest stay blank and the next Paint clears
        // again.
        atlas.Clear();
        ui::Draw(drawing, atlas);
    }
}

void InterfaceRenderer::Draw(int width, int height) {
    Paint(_drawing, *_atlas);
    if (_drawing.batches.empty()) return;

    // First, because fetching a sprite's texture may draw it.
    _textures.clear();
    for (const ui::Drawing::Batch& batch : _drawing.batches) {
        // Shapes get the atlas texture too, though their shader reads none: a zero here would make
        // Submit skip them.
        _textures.push_back(batch.source == Source::Sprite ? _sprites.Get(batch.sprite) : _atlasTexture.id());
    }
    glActiveTexture(GL_TEXTURE0);
    UploadGlyphs();
    Submit(width, height);
}

// Sprites are left out: they need a picture drawn first, and the menus begin without them.
void InterfaceRenderer::Prepare(int width, int height) {
    const ui::Rect screen{{0, 0}, {width, height}};
    // Three equal vertices span no area, so the draw calls run but fill no pixel.
    _drawing.vertices.assign(3, {});
    _drawing.indices = {0, 1, 2};
    _drawing.batches = {{.source = Source::Nothing, .clip = screen, .indexCount = 3},
                        {.source = Source::Glyphs, .clip = screen, .indexCount = 3}};
    _textures.assign(_drawing.batches.size(), _atlasTexture.id());
    glActiveTexture(GL_TEXTURE0);
    Submit(width, height);
}

void InterfaceRenderer::Submit(int width, int height) {
    glBindVertexArray(_vertexArray.id());
    gl::Upload(GL_ARRAY_BUFFER, _vertices, _drawing.vertices, GL_STREAM_DRAW);
    gl::Upload(GL_ELEMENT_ARRAY_BUFFER, _indices, _drawing.indices, GL_STREAM_DRAW);
    for (const Shader* shader : {&_plain, &_glyphs, &_sprite}) {
        shader->program.Use();
        glUniform2f(shader->screenSize, static_cast<float>(width), static_cast<float>(height));
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // Adds the colour whole and dims what lies behind by its alpha: white at half coverage adds
    // 0.5 and keeps half of the background.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    for (size_t i = 0; i < _drawing.batches.size(); ++i) {
        const ui::Drawing::Batch& batch = _drawing.batches[i];
        if (_textures[i] == 0) continue;
        ShaderFor(batch.source).program.Use();
        glBindTexture(GL_TEXTURE_2D, _textures[i]);
        Scissor(batch.clip);
        // The offset is in bytes, not indices: a batch starting at index 6 begins at byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.firstIndex * sizeof(uint32_t)));
    }

    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

void InterfaceRenderer::UploadGlyphs() {
    const GlyphAtlas::Rows rows = _atlas->TakeChangedRows();
    if (rows.begin == rows.end) return;
    glBindTexture(GL_TEXTURE_2D, _atlasTexture.id());
    // Whole rows are sent, one byte to a pixel: rows 10 to 14 are four rows, read from byte 10 *
    // 2048 = 20480 on.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.begin, GlyphAtlas::kSide, rows.end - rows.begin, GL_RED, GL_UNSIGNED_BYTE,
                    &_atlas->pixels()[static_cast<size_t>(rows.begin) * GlyphAtlas::kSide]);
}

const InterfaceRenderer::Shader& InterfaceRenderer::ShaderFor(Source source) const {
    return source == Source::Nothing ? _plain : source == Source::Glyphs ? _glyphs : _sprite;
}

}  // namespace engine
