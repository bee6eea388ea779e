/*
 * Holds the glyph source for text, one per run, with estimated widths until a real one is set.
 */
#include "platform/ui/Font.h"

#include "platform/core/PerRun.h"

namespace engine {

namespace ui {
namespace {

class Estimates : public GlyphSource {
public:
    bool Has(Typeface, char32_t) override { return true; }
    // In font sizes: three Latin letters come to 1.8, three ideographs to 3.
    float Advance(Typeface, char32_t code) override { return IsIdeographic(code) ? 1.0f : 0.6f; }
    GlyphImage Draw(const GlyphKey&) override { return {}; }
    char32_t IconCode(std::string_view) override { return 0; }
};

struct Sources {
    Estimates estimates;
    Ref<GlyphSource> real;
};

}  // namespace

// Kana and full-width forms count as well; Hangul syllables, from 0xAC00, do not.
bool IsIdeographic(char32_t code) { return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF); }

GlyphSource& CurrentGlyphs() {
    Sources& sources = PerRun<Sources>();
    return sources.real ? *sources.real : sources.estimates;
}

void SetCurrentGlyphs(Ref<GlyphSource> glyphs) { PerRun<Sources>().real = glyphs; }

}  // namespace ui

}  // namespace engine
