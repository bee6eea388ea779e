// Draws glyphs from the font files into one square picture of coverage, as they are first asked for.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/ui/Font.h"

namespace engine {

class GlyphAtlas : public ui::GlyphSource {
public:
    static constexpr int kSide = 2048;

    struct Rows {
        int begin = 0;
        int end = 0;
    };

    // Throws, naming the package to install, when a font is missing.
    GlyphAtlas();
    ~GlyphAtlas() override;

    bool Has(ui::Typeface typeface, char32_t code) override;
    float Advance(ui::Typeface typeface, char32_t code) override;
    ui::GlyphImage Draw(const ui::GlyphKey& key) override;
    char32_t IconCode(std::string_view name) override;

    // How many looks of characters it has drawn since it was last cleared, blanks included.
    size_t glyphCount() const { return _images.size(); }

    // A glyph found no room and came out blank. `Clear` makes room; all glyphs must then be asked for again.
    bool isFull() const { return _isFull; }
    void Clear();

    std::span<const uint8_t> pixels() const { return _pixels; }
    // The rows that have changed since the last call.
    Rows TakeChangedRows();

private:
    struct Fonts;

    ui::GlyphImage Rasterize(const ui::GlyphKey& key);
    void MarkChanged(int begin, int end);

    std::unique_ptr<Fonts> _fonts;
    std::map<std::string, char32_t, std::less<>> _iconCodes;
    std::unordered_map<uint64_t, ui::GlyphImage> _images;
    std::vector<uint8_t> _pixels;
    Rows _changed;
    // Glyphs are put side by side on shelves, each as high as its tallest.
    int _shelfX = 0;
    int _shelfY = 0;
    int _shelfHeight = 0;
    bool _isFull = false;
};

}  // namespace engine
