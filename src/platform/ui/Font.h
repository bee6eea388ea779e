// Fonts, and what text needs from whoever can read font files.
#pragma once

#include <string_view>

#include "platform/content/Asset.h"
#include "platform/ui/Rect.h"

namespace engine {

namespace ui {

// The font files that the game ships with: Comfortaa bold, WenQuanYi Micro Hei and the Material icons.
enum class Typeface { Rounded, Chinese, Icons };

// Characters that neither the typeface nor the fallbacks have come from any typeface that has them.
struct Font : Asset {
    Typeface typeface = Typeface::Rounded;
    Ref<Font> fallback;
    FIELDS(typeface, fallback)
};

bool IsIdeographic(char32_t code);

// One look of one character. Lengths are in pixels.
struct GlyphKey {
    Typeface typeface = Typeface::Rounded;
    char32_t code = 0;
    float size = 0;
    float outline = 0;  // by how much the shape is fattened on every side
    float shift = 0;    // to the right, less than a pixel
};

struct GlyphImage {
    Rect quad;  // pixels from the pen on the baseline; empty for a blank
    Rect uv;    // in the glyph atlas, corner for corner
};

class GlyphSource : public Object {
public:
    virtual bool Has(Typeface typeface, char32_t code) = 0;
    // How far the pen moves, in font sizes.
    virtual float Advance(Typeface typeface, char32_t code) = 0;
    virtual GlyphImage Draw(const GlyphKey& key) = 0;
    // 0 for a name that the icon font lacks.
    virtual char32_t IconCode(std::string_view name) = 0;
};

// The source that text is measured with. Until one is set, a stand-in guesses widths, so headless runs need no fonts.
GlyphSource& CurrentGlyphs();
void SetCurrentGlyphs(Ref<GlyphSource> glyphs);

}  // namespace ui

}  // namespace engine
