#include "backend/GlyphAtlas.h"

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <utility>

#include "platform/core/Error.h"
#include "platform/core/Log.h"

namespace engine {

namespace {

struct FontFile {
    const char* path;
    const char* package;
    float extraWeight;  // in font sizes: the Chinese face is too thin beside the rounded one
};

// In the order of `ui::Typeface`.
constexpr FontFile kFontFiles[] = {
    {"/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf", "fonts-comfortaa", 0.03f},
    {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "fonts-wqy-microhei", 0.025f},
    {"/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf",
     "fonts-material-design-icons-iconfont", 0},
};
// The icon font does not name its glyphs; this table of the same package does.
constexpr const char* kIconNames = "/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss";

// A blank border, so that a stretched glyph fades out and never picks up its neighbour.
constexpr int kMargin = 1;
constexpr int kSolidSide = 2;

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};
using Glyph = std::unique_ptr<FT_GlyphRec, Releaser<FT_Done_Glyph>>;

const FT_BitmapGlyphRec& BitmapOf(const Glyph& glyph) { return *reinterpret_cast<FT_BitmapGlyph>(glyph.get()); }

// FreeType counts in 64ths of a pixel.
FT_Pos Fixed(float pixels) { return std::lround(pixels * 64); }

uint64_t Pack(const ui::GlyphKey& key) {
    const auto quarters = [](float pixels) { return static_cast<uint64_t>(pixels * 4) & 0xFFF; };
    return uint64_t{key.code} << 32 | quarters(key.size) << 20 | quarters(key.outline) << 8 |
           static_cast<uint64_t>(key.shift * 15) << 4 | static_cast<uint64_t>(key.typeface);
}

// For FreeType's calls that put a new glyph in the place of the old, which they leave alone on failure.
bool Replace(Glyph& glyph, auto change) {
    FT_Glyph raw = glyph.release();
    const FT_Error error = change(&raw);
    glyph.reset(raw);
    return error == 0;
}

}  // namespace

struct GlyphAtlas::Fonts {
    std::unique_ptr<FT_LibraryRec_, Releaser<FT_Done_FreeType>> library;  // owns the faces
    std::unique_ptr<FT_StrokerRec_, Releaser<FT_Stroker_Done>> stroker;
    std::array<FT_Face, std::size(kFontFiles)> faces{};

    FT_Face face(ui::Typeface typeface) const { return faces.at(static_cast<size_t>(typeface)); }

    // A bitmap of the glyph or, with an outline, of a band along its edges; nothing when that fails.
    Glyph Render(const ui::GlyphKey& key) const {
        const FT_Face font = face(key.typeface);
        // Light hinting sharpens the level strokes of small letters and leaves their widths alone.
        const bool isHinted = key.typeface != ui::Typeface::Icons && key.size < 20;
        const FT_Int32 flags = FT_LOAD_NO_BITMAP | (isHinted ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING);
        if (FT_Set_Char_Size(font, 0, Fixed(key.size), 72, 72) || FT_Load_Char(font, key.code, flags)) return {};

        const FT_Pos weight = Fixed(key.size * kFontFiles[static_cast<size_t>(key.typeface)].extraWeight);
        FT_Outline_Embolden(&font->glyph->outline, weight);
        FT_Outline_Translate(&font->glyph->outline, Fixed(key.shift) - weight / 2, 0);

        FT_Glyph raw = nullptr;
        if (FT_Get_Glyph(font->glyph, &raw)) return {};
        Glyph glyph(raw);
        if (key.outline > 0) {
            FT_Stroker_Set(stroker.get(), Fixed(key.outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
            if (!Replace(glyph, [&](FT_Glyph* g) { return FT_Glyph_Stroke(g, stroker.get(), true); })) {
                return {};
            }
        }
        if (!Replace(glyph, [](FT_Glyph* g) { return FT_Glyph_To_Bitmap(g, FT_RENDER_MODE_NORMAL, nullptr, true); })) {
            return {};
        }
        return glyph;
    }
};

GlyphAtlas::GlyphAtlas() : _fonts(std::make_unique<Fonts>()), _pixels(kSide * kSide) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library)) throw Error("Cannot start FreeType");
    _fonts->library.reset(library);
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker)) throw Error("Cannot start FreeType");
    _fonts->stroker.reset(stroker);

    for (size_t i = 0; i < std::size(kFontFiles); ++i) {
        if (FT_New_Face(library, kFontFiles[i].path, 0, &_fonts->faces[i])) {
            throw Error(fmt::format("Cannot read {}: install {}", kFontFiles[i].path, kFontFiles[i].package));
        }
    }

    std::ifstream names(kIconNames);
    if (!names) throw Error(fmt::format("Cannot read {}: install {}", kIconNames, kFontFiles[2].package));
    for (std::string line; std::getline(names, line);) {
        char name[64];
        unsigned code = 0;
        if (std::sscanf(line.c_str(), " \"%63[^\"]\": %x", name, &code) == 2) _iconCodes.emplace(name, code);
    }
    Clear();
}

GlyphAtlas::~GlyphAtlas() = default;

bool GlyphAtlas::Has(ui::Typeface typeface, char32_t code) {
    return FT_Get_Char_Index(_fonts->face(typeface), code) != 0;
}

float GlyphAtlas::Advance(ui::Typeface typeface, char32_t code) {
    const FT_Face face = _fonts->face(typeface);
    if (FT_Load_Char(face, code, FT_LOAD_NO_SCALE)) return 0;
    return static_cast<float>(face->glyph->advance.x) / face->units_per_EM;
}

ui::GlyphImage GlyphAtlas::Draw(const ui::GlyphKey& key) {
    const auto [entry, isNew] = _images.try_emplace(Pack(key));
    if (isNew) entry->second = Rasterize(key);
    return entry->second;
}

char32_t GlyphAtlas::IconCode(std::string_view name) {
    if (const auto found = _iconCodes.find(name); found != _iconCodes.end()) return found->second;
    Log::Error(fmt::format("No icon is named \"{}\"", name));
    return _iconCodes[std::string(name)] = 0;  // remembered, so that it is reported once
}

void GlyphAtlas::Clear() {
    _images.clear();
    std::ranges::fill(_pixels, 0);
    for (int y = 0; y < kSolidSide; ++y) std::fill_n(&_pixels[y * kSide], kSolidSide, 255);
    _shelfX = _shelfHeight = kSolidSide;
    _shelfY = 0;
    _isFull = false;
    MarkChanged(0, kSide);
}

GlyphAtlas::Rows GlyphAtlas::TakeChangedRows() { return std::exchange(_changed, {}); }

ui::GlyphImage GlyphAtlas::Rasterize(const ui::GlyphKey& key) {
    const Glyph glyph = _fonts->Render(key);
    if (!glyph) return {};
    const FT_BitmapGlyphRec& placed = BitmapOf(glyph);
    const FT_Bitmap& bitmap = placed.bitmap;
    const int rows = static_cast<int>(bitmap.rows);
    const int width = static_cast<int>(bitmap.width) + 2 * kMargin;
    const int height = rows + 2 * kMargin;
    if (rows == 0 || width > kSide) return {};

    if (_shelfX + width > kSide) {
        _shelfY += std::exchange(_shelfHeight, 0);
        _shelfX = 0;
    }
    if (_shelfY + height > kSide) {
        _isFull = true;
        return {};
    }
    const int left = std::exchange(_shelfX, _shelfX + width);
    _shelfHeight = std::max(_shelfHeight, height);

    const auto stamp = [&](const FT_BitmapGlyphRec& layer) {
        // A bitmap's first row is its top one; the atlas's is the bottom one.
        for (int row = 0; row < static_cast<int>(layer.bitmap.rows); ++row) {
            const int y = rows - 1 - (placed.top - layer.top) - row;
            for (int column = 0; column < static_cast<int>(layer.bitmap.width); ++column) {
                const int x = layer.left - placed.left + column;
                if (x < 0 || x >= width - 2 * kMargin || y < 0 || y >= rows) continue;
                uint8_t& texel = _pixels[(_shelfY + kMargin + y) * kSide + left + kMargin + x];
                texel = std::max(texel, layer.bitmap.buffer[row * layer.bitmap.pitch + column]);
            }
        }
    };
    stamp(placed);
    // A band and the body, and not one outer border: some icons have contours that run the wrong way round.
    if (key.outline > 0) {
        if (const Glyph body = _fonts->Render({key.typeface, key.code, key.size, 0, key.shift})) stamp(BitmapOf(body));
    }
    MarkChanged(_shelfY, _shelfY + height);

    const Vec2 size(width, height);
    const Vec2 corner(placed.left - kMargin, placed.top - rows - kMargin);
    const Vec2 texel(left, _shelfY);
    return {{corner, corner + size}, {texel / float{kSide}, (texel + size) / float{kSide}}};
}

void GlyphAtlas::MarkChanged(int begin, int end) {
    const bool isFirst = _changed.begin == _changed.end;
    _changed = {isFirst ? begin : std::min(_changed.begin, begin), std::max(_changed.end, end)};
}

}  // namespace engine
