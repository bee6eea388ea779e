// The interface as triangles, ready for a renderer: in pixels from the bottom left, from back to front.
// Edges are smoothed by a fringe of fading triangles, so a pixel costs the renderer next to nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/graphics/Sprite.h"
#include "platform/ui/Font.h"

namespace engine {

namespace ui {

struct Drawing {
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Color32 color;  // multiplied by its alpha
    };

    // What a batch's colours are multiplied with. The glyph atlas is solid at (0, 0), so shapes can share its batches.
    enum class Source { Nothing, Glyphs, Sprite };

    struct Batch {
        Source source = Source::Nothing;
        Ref<Sprite> sprite;
        Rect clip;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;
};

// Replaces `drawing` with what all canvases show now, reusing its memory.
void Draw(Drawing& drawing, GlyphSource& glyphs);

}  // namespace ui

}  // namespace engine
