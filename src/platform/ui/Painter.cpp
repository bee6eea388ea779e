#include "platform/ui/Painter.h"

#include <array>

namespace engine {

namespace ui {
namespace {

constexpr float kFullTurn = 2 * Math::kPi;
constexpr int kMostSegmentsPerQuarter = 24;
// From this many pixels on, a shape is cheaper in a batch of its own than read through the glyph atlas.
constexpr float kLargeArea = 12000;
// Larger glyphs are stretched, lest a few of them fill the atlas.
constexpr float kLargestGlyph = 256;
// So are all glyphs beyond this many pixels to a unit, or those of one screen would not fit it together.
constexpr float kFinestGlyphScale = 3.75f;
constexpr float kGlyphShifts = 3;

float RoundTo(float value, float step) { return std::round(value / step) * step; }

// Inside, the painter goes round a shape in turns clockwise from the top, the way fills run. Angles that come in are
// degrees anticlockwise from the top, like all others, and are converted here alone. It goes by way of the angle from
// the left, which is whole for a ring's start, so that the rounding, and with it every drawn pixel, stays as it was.
float TurnsAt(float degrees) { return (90 - degrees) / 360 - 0.25f; }
Vec2 DirectionAt(float turns) { return {std::sin(turns * kFullTurn), std::cos(turns * kFullTurn)}; }
Vec2 Clockwise(Vec2 direction) { return {direction.y, -direction.x}; }

// Where a ray from the centre leaves a rounded rectangle.
Vec2 EdgeToward(Vec2 direction, Vec2 half, float radius) {
    const Vec2 d = glm::max(glm::abs(direction), Vec2(1e-6f));
    const Vec2 corner = half - radius;
    float reach = std::min(half.x / d.x, half.y / d.y);
    if (d.x * reach > corner.x && d.y * reach > corner.y) {
        const float along = glm::dot(d, corner);
        reach = along + std::sqrt(std::max(along * along - glm::dot(corner, corner) + radius * radius, 0.0f));
    }
    return direction * reach;
}

struct Inset {
    Vec2 half;
    float radius;

    Inset(const Rect& rect, float outerRadius, float inset)
        : half(glm::max(rect.size() * 0.5f - inset, Vec2(0))),
          radius(outerRadius > 0 ? std::clamp(outerRadius - inset, 0.0f, std::min(half.x, half.y)) : 0) {}
};

float HeightIn(const Rect& rect, Vec2 point) { return std::clamp((point.y - rect.min.y) / rect.height(), 0.0f, 1.0f); }

}  // namespace

void Painter::SetSurroundings(const Surroundings& surroundings) {
    _surroundings = surroundings;
    const Affine& map = surroundings.toScreen;
    const float rest = surroundings.restScale;
    _pixel = 1 / map.scale();
    _isAtRest = std::abs(map.x.x - rest) + std::abs(map.y.y - rest) + std::abs(map.x.y) + std::abs(map.y.x) < 1e-4f;
}

void Painter::PaintBox(const Box& box) {
    const Rect rect = Snapped(box.rect);
    if (rect.empty() || box.turn <= 0) return;
    const float halfSide = std::min(rect.width(), rect.height()) / 2;
    const float radius = std::clamp(std::max(box.radius, box.softness / 2), 0.0f, halfSide);
    const float fringe = _pixel / 2;
    const Vec4 top = Ink(box.top);
    const Vec4 bottom = Ink(box.bottom);

    const auto paint = [&](std::initializer_list<Contour> contours) {
        UseForShape(rect);
        if (box.turn < 1) {
            Sweep(rect, radius, contours, 0, box.turn);
        } else {
            Fill(rect, radius, contours);
        }
    };
    if (box.softness > _pixel) {
        // Three straight stretches are close enough to the S curve of a blur.
        const float reach = box.softness / 2;
        paint({{-reach},
               {-reach / 2, top * 0.14f, bottom * 0.14f},
               {reach / 2, top * 0.86f, bottom * 0.86f},
               {reach, top, bottom}});
    } else if (box.borderWidth > 0) {
        const Vec4 border = Ink(box.border);
        const float width = std::max(RoundTo(box.borderWidth, 1 / _surroundings.restScale), _pixel);
        paint({{-fringe}, {fringe, border, border}, {width - fringe, border, border}, {width + fringe, top, bottom}});
    } else {
        paint({{-fringe}, {fringe, top, bottom}});
    }
}

void Painter::PaintRing(const Ring& ring) {
    if (ring.radius <= 0 || ring.thickness <= 0 || ring.turn <= 0) return;
    const Rect rect = Rect{ring.center, ring.center}.Grown(ring.radius);
    const float fringe = _pixel / 2;
    const Vec4 outer = Ink(ring.outer);
    const Vec4 inner = Ink(ring.inner);
    const Contour contours[] = {
        {-fringe}, {fringe, outer, outer}, {ring.thickness - fringe, inner, inner}, {ring.thickness + fringe}};
    UseForShape(rect);
    if (ring.turn >= 1) return Fill(rect, ring.radius, contours);

    const float start = TurnsAt(ring.start);
    if (ring.roundEnds) {
        // Each end reaches a little into the ring, to cover the fringe there.
        const float overlap = std::min(_pixel / (kFullTurn * ring.radius), ring.turn / 2);
        AddRoundEnd(ring, start + overlap, -1);
        AddRoundEnd(ring, start + ring.turn - overlap, 1);
    }
    Sweep(rect, ring.radius, contours, start, ring.turn);
}

void Painter::PaintSprite(const Ref<Sprite>& sprite, const Rect& rect, const Rect& shown, float turn, Color color) {
    if (rect.empty() || shown.empty() || turn <= 0) return;
    Use(Drawing::Source::Sprite, sprite);
    const Vec4 ink = Ink(color);
    if (turn >= 1) return AddPicture({rect.At(shown.min), rect.At(shown.max)}, shown, ink);

    // A fan with a spoke at every eighth of a turn has all the square's corners.
    const uint32_t center = nextVertex();
    AddVertex(rect.center(), ink, {0.5f, 0.5f});
    const int spokes = static_cast<int>(std::ceil(turn * 8));
    for (int i = 0; i <= spokes; ++i) {
        const Vec2 uv = EdgeToward(DirectionAt(std::min(static_cast<float>(i) / 8, turn)), {0.5f, 0.5f}, 0) + 0.5f;
        AddVertex(rect.At(uv), ink, uv);
        if (i > 0) AddTriangle(center, center + i, center + i + 1);
    }
}

void Painter::PaintGlyph(Typeface typeface, char32_t code, Vec2 pen, float size, float outline, Color color) {
    if (size <= 0) return;
    const float rest = _surroundings.restScale;
    // A glyph that is turned or scaled falls between pixels; with twice the detail it stays sharp all the same.
    const float scale = std::min({_isAtRest ? rest : 2 * rest, kLargestGlyph / size, kFinestGlyphScale});
    GlyphKey key{typeface, code, RoundTo(size * scale, 0.25f), RoundTo(outline * scale, 0.25f)};
    if (_isAtRest && scale >= rest) {
        // Texels meet pixels one to one. The fraction of a pixel that is left across is drawn into the glyph.
        const Vec2 origin = _surroundings.toScreen.origin;
        const float x = RoundTo(origin.x + pen.x * rest, 1 / kGlyphShifts);
        const Vec2 pixel(std::floor(x + 0.01f), std::round(origin.y + pen.y * rest));
        key.shift = std::round((x - pixel.x) * kGlyphShifts) / kGlyphShifts;
        pen = (pixel - origin) / rest;
    }
    const GlyphImage image = _glyphs.Draw(key);
    if (image.quad.empty()) return;
    Use(Drawing::Source::Glyphs);
    AddPicture({pen + image.quad.min / scale, pen + image.quad.max / scale}, image.uv, Ink(color));
}

// Each contour runs counter-clockwise from the top of the upper left corner, so point i faces point count - 1 - i.
void Painter::Fill(const Rect& rect, float radius, std::span<const Contour> contours) {
    const int segments = SegmentsPerQuarter(radius);
    std::array<Vec2, kMostSegmentsPerQuarter + 1> quarter{};
    for (int i = 1; i < segments; ++i) quarter[i] = DirectionAt(0.25f * static_cast<float>(i) / segments);
    quarter[segments] = {1, 0};
    quarter[0] = {0, 1};
    const Vec2 kCorners[] = {{-1, 1}, {-1, -1}, {1, -1}, {1, 1}};

    const auto count = static_cast<uint32_t>(4 * (segments + 1));
    uint32_t first = 0;
    for (const Contour& contour : contours) {
        const Inset shape(rect, radius, contour.inset);
        first = nextVertex();
        for (int corner = 0; corner < 4; ++corner) {
            for (int i = 0; i <= segments; ++i) {
                const Vec2 bend = quarter[corner % 2 == 0 ? i : segments - i] * shape.radius;
                const Vec2 point = rect.center() + (shape.half - shape.radius + bend) * kCorners[corner];
                AddVertex(point, glm::mix(contour.bottom, contour.top, HeightIn(rect, point)));
            }
        }
        if (&contour == &contours.front()) continue;
        for (uint32_t i = 0; i < count; ++i) {
            const uint32_t next = (i + 1) % count;
            AddQuad(first - count + i, first - count + next, first + next, first + i);
        }
    }

    // Rungs and not a fan: long slanted triangles are slow to rasterise.
    if (contours.back().top.w <= 0 && contours.back().bottom.w <= 0) return;
    for (uint32_t i = 0; i + 1 < count / 2; ++i) {
        AddQuad(first + i, first + i + 1, first + count - 2 - i, first + count - 1 - i);
    }
}

// The shape between two rays from the centre, as a row of spokes that each cross all contours.
void Painter::Sweep(const Rect& rect, float radius, std::span<const Contour> contours, float start, float turn) {
    const Contour& core = contours.back();
    const bool isSolid = core.top.w > 0 || core.bottom.w > 0;
    const auto count = static_cast<uint32_t>(contours.size() + isSolid);
    const uint32_t firstSpoke = nextVertex();

    const auto addSpoke = [&](float at, float sideways, float opacity) {
        const Vec2 direction = DirectionAt(at);
        const Vec2 center = rect.center() + Clockwise(direction) * sideways;
        const uint32_t first = nextVertex();
        for (const Contour& contour : contours) {
            const Inset shape(rect, radius, contour.inset);
            const Vec2 point = center + EdgeToward(direction, shape.half, shape.radius);
            AddVertex(point, glm::mix(contour.bottom, contour.top, HeightIn(rect, point)) * opacity);
        }
        if (isSolid) AddVertex(center, glm::mix(core.bottom, core.top, 0.5f) * opacity);
        if (first == firstSpoke) return;
        for (uint32_t i = 0; i + 1 < count; ++i) {
            AddQuad(first - count + i, first - count + i + 1, first + i + 1, first + i);
        }
    };

    // Spokes stand at fixed angles, which include the diagonals, so the outline holds still while the ends move.
    const int perQuarter = (SegmentsPerQuarter(std::max(rect.width(), rect.height()) / 2) + 1) / 2 * 2;
    const auto perTurn = static_cast<float>(4 * perQuarter);
    const float end = start + turn;
    addSpoke(start, -_pixel, 0);
    addSpoke(start, 0, 1);
    for (auto i = static_cast<int>(std::floor(start * perTurn)) + 1; static_cast<float>(i) < end * perTurn; ++i) {
        addSpoke(static_cast<float>(i) / perTurn, 0, 1);
    }
    addSpoke(end, 0, 1);
    addSpoke(end, _pixel, 0);
}

void Painter::AddRoundEnd(const Ring& ring, float at, float direction) {
    const float radius = ring.thickness / 2;
    const Vec2 outward = DirectionAt(at);
    const Vec2 onward = Clockwise(outward) * direction;
    const Vec2 center = ring.center + outward * (ring.radius - radius);
    const Vec4 outer = Ink(ring.outer);
    const Vec4 inner = Ink(ring.inner);

    const uint32_t hub = nextVertex();
    AddVertex(center, glm::mix(inner, outer, 0.5f));
    const int segments = 2 * SegmentsPerQuarter(radius);
    for (int i = 0; i <= segments; ++i) {
        const Vec2 bend = DirectionAt(0.5f * static_cast<float>(i) / segments);
        const Vec2 spoke = onward * bend.x + outward * bend.y;
        const uint32_t rim = nextVertex();
        AddVertex(center + spoke * (radius - _pixel / 2), glm::mix(inner, outer, (1 + bend.y) / 2));
        AddVertex(center + spoke * (radius + _pixel / 2), Vec4(0));
        if (i == 0) continue;
        AddTriangle(hub, rim - 2, rim);
        AddQuad(rim - 2, rim - 1, rim + 1, rim);
    }
}

Vec4 Painter::Ink(Color color) const {
    const Vec3 rgb(color.r, color.g, color.b);
    const Vec3 grey(glm::dot(rgb, Vec3(0.3f, 0.55f, 0.15f)));
    const float alpha = std::clamp(color.a, 0.0f, 1.0f) * _surroundings.alpha;
    const Vec3 shown = glm::mix(grey, rgb, _surroundings.saturation) * _surroundings.brightness;
    return {glm::clamp(shown, 0.0f, 1.0f) * alpha, alpha};
}

Rect Painter::Snapped(const Rect& rect) const {
    if (!_isAtRest) return rect;
    const Vec2 origin = _surroundings.toScreen.origin;
    const float scale = _surroundings.restScale;
    const auto snap = [&](Vec2 point) { return (glm::floor(origin + point * scale + 0.51f) - origin) / scale; };
    return {snap(rect.min), snap(rect.max)};
}

// Enough to stay within about a seventh of a pixel of the true curve.
int Painter::SegmentsPerQuarter(float radius) const {
    const float segments = std::ceil(1.5f * std::sqrt(radius / _pixel));
    return static_cast<int>(std::min<float>(kMostSegmentsPerQuarter, segments));
}

void Painter::UseForShape(const Rect& rect) {
    const bool isSmall = rect.width() * rect.height() < kLargeArea * _pixel * _pixel;
    const bool followsGlyphs = !_drawing.batches.empty() && _drawing.batches.back().source == Drawing::Source::Glyphs;
    Use(isSmall && followsGlyphs ? Drawing::Source::Glyphs : Drawing::Source::Nothing);
}

void Painter::Use(Drawing::Source source, const Ref<Sprite>& sprite) {
    if (!_drawing.batches.empty()) {
        const Drawing::Batch& last = _drawing.batches.back();
        if (last.source == source && last.sprite == sprite && last.clip == _surroundings.clip) return;
    }
    _drawing.batches.push_back({source, sprite, _surroundings.clip, static_cast<uint32_t>(_drawing.indices.size())});
}

void Painter::AddVertex(Vec2 point, Vec4 ink, Vec2 uv) {
    const auto byte = [](float channel) { return static_cast<uint8_t>(channel * 255 + 0.5f); };
    _drawing.vertices.push_back(
        {_surroundings.toScreen.Apply(point), uv, {byte(ink.x), byte(ink.y), byte(ink.z), byte(ink.w)}});
}

void Painter::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    for (uint32_t index : {a, b, c}) _drawing.indices.push_back(index);
    _drawing.batches.back().indexCount += 3;
}

void Painter::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void Painter::AddPicture(const Rect& rect, const Rect& uv, Vec4 ink) {
    const uint32_t first = nextVertex();
    for (Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) AddVertex(rect.At(corner), ink, uv.At(corner));
    AddQuad(first, first + 1, first + 2, first + 3);
}

}  // namespace ui

}  // namespace engine
