// Turns the shapes of graphics into the triangles of a `Drawing`. Lengths are in the graphic's own space.
#pragma once

#include <span>

#include "platform/ui/Drawing.h"
#include "platform/ui/Element.h"

namespace engine {

namespace ui {

struct Box {
    Rect rect;
    float radius = 0;
    Color top{1, 1, 1, 1};
    Color bottom{1, 1, 1, 1};
    float borderWidth = 0;
    Color border{0, 0, 0, 0};
    float softness = 0;  // a soft box has no border
    float turn = 1;      // the fraction that is drawn, clockwise from the top
};

struct Ring {
    Vec2 center{0, 0};
    float radius = 0;  // outer
    float thickness = 0;
    float start = 0;  // where it begins, in degrees anticlockwise from the top
    float turn = 1;   // the fraction that is drawn, clockwise from `start`
    bool roundEnds = false;
    Color outer{1, 1, 1, 1};
    Color inner{1, 1, 1, 1};
};

class Painter {
public:
    Painter(Drawing& drawing, GlyphSource& glyphs) : _drawing(drawing), _glyphs(glyphs) {}

    GlyphSource& glyphs() const { return _glyphs; }
    // Applies to all that is painted until the next call.
    void SetSurroundings(const Surroundings& surroundings);

    void PaintBox(const Box& box);
    void PaintRing(const Ring& ring);
    // `shown` is the piece of the picture to draw, in fractions of `rect`; `turn` is as for a box.
    void PaintSprite(const Ref<Sprite>& sprite, const Rect& rect, const Rect& shown, float turn, Color color);
    // `outline` fattens the glyph on every side.
    void PaintGlyph(Typeface typeface, char32_t code, Vec2 pen, float size, float outline, Color color);

private:
    // One of the nested outlines of a shape. Colours, multiplied by their alpha, blend from one to the next.
    struct Contour {
        float inset = 0;
        Vec4 top{0};
        Vec4 bottom{0};
    };

    void Fill(const Rect& rect, float radius, std::span<const Contour> contours);
    // These two go by turns clockwise from the top.
    void Sweep(const Rect& rect, float radius, std::span<const Contour> contours, float start, float turn);
    void AddRoundEnd(const Ring& ring, float at, float direction);

    Vec4 Ink(Color color) const;
    Rect Snapped(const Rect& rect) const;
    int SegmentsPerQuarter(float radius) const;

    void UseForShape(const Rect& rect);
    void Use(Drawing::Source source, const Ref<Sprite>& sprite = {});
    uint32_t nextVertex() const { return static_cast<uint32_t>(_drawing.vertices.size()); }
    void AddVertex(Vec2 point, Vec4 ink, Vec2 uv = {0, 0});
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
    void AddPicture(const Rect& rect, const Rect& uv, Vec4 ink);

    Drawing& _drawing;
    GlyphSource& _glyphs;
    Surroundings _surroundings;
    float _pixel = 1;        // the length of one pixel
    bool _isAtRest = false;  // neither turned nor scaled by an animation, so edges can sit on pixel borders
};

}  // namespace ui

}  // namespace engine
