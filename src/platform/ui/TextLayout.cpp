#include "platform/ui/TextLayout.h"

#include <limits>

namespace engine {

namespace ui {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
// Lines are centred on their capitals, which look centred where the font's full height does not.
constexpr float kCapitalHeight = 0.76f;
constexpr float kShrinkStep = 0.95f;
// Keeps text that was given exactly its own width from wrapping or shrinking over a rounding error.
constexpr float kSlack = 0.01f;

// Takes one character off the front. A malformed byte becomes the replacement character.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    if (lead < 0xC2 || lead > 0xF4) return kReplacement;
    const int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    char32_t code = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

// Chinese breaks between any two characters, except that punctuation stays with the text it belongs to. Other text
// breaks at its spaces, and after a hyphen or a slash, which lets a long path take several lines.
bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kClosing = U"，。、！？：；）》」』】”’…,.!?:;)%";
    constexpr std::u32string_view kOpening = U"（《「『【“‘(";
    if (after == U' ') return false;
    if (before == U' ') return true;
    if (kClosing.find(after) != kClosing.npos || kOpening.find(before) != kOpening.npos) return false;
    return before == U'-' || before == U'/' || IsIdeographic(before) || IsIdeographic(after);
}

Typeface TypefaceFor(char32_t code, Ref<Font> font, GlyphSource& glyphs) {
    constexpr int kLongestChain = 8;  // fallbacks may form a ring
    for (int i = 0; font && i < kLongestChain; ++i, font = font->fallback) {
        if (glyphs.Has(font->typeface, code)) return font->typeface;
    }
    for (Typeface typeface : {Typeface::Rounded, Typeface::Chinese, Typeface::Icons}) {
        if (glyphs.Has(typeface, code)) return typeface;
    }
    return Typeface::Rounded;
}

}  // namespace

void TextLayout::Arrange(std::string_view text, const TextStyle& style, Vec2 box, GlyphSource& glyphs) {
    Read(text, style, glyphs);
    if (_isArranged && box == _box) return;
    _box = box;
    _isArranged = true;

    const float smallest = std::min(std::max(style.minFontSize, 1.0f), style.fontSize);
    float size = style.fontSize;
    while (!TrySize(size) && size > smallest) size = std::max(size * kShrinkStep, smallest);
    PlaceCharacters();
}

float TextLayout::NaturalWidth(std::string_view text, const TextStyle& style, GlyphSource& glyphs) {
    Read(text, style, glyphs);
    return _naturalWidth * style.fontSize;
}

void TextLayout::Read(std::string_view text, const TextStyle& style, GlyphSource& glyphs) {
    if (text == _text && style == _style && &glyphs == _measuredBy.get()) return;
    _text = text;
    _style = style;
    _measuredBy = &glyphs;
    _isArranged = false;

    _characters.clear();
    _naturalWidth = 0;
    float lineWidth = 0;
    while (!text.empty()) {
        const char32_t code = TakeCharacter(text);
        if (code == U'\n') {
            _characters.push_back({.code = code});
            lineWidth = 0;
        } else if (code >= U' ') {
            const Typeface typeface = TypefaceFor(code, style.font, glyphs);
            _characters.push_back({.code = code, .typeface = typeface, .advance = glyphs.Advance(typeface, code)});
            lineWidth += _characters.back().advance;
            _naturalWidth = std::max(_naturalWidth, lineWidth);
        }
    }
}

bool TextLayout::BreakLines(float width) {
    _lines.clear();
    bool wordsAreWhole = true;
    size_t begin = 0;
    while (begin < _characters.size()) {
        Line line{begin, begin, 0};
        Line atBreak = line;
        size_t afterBreak = begin;
        float pen = 0;
        size_t i = begin;
        for (; i < _characters.size() && _characters[i].code != U'\n'; ++i) {
            const Character& character = _characters[i];
            if (i > begin && MayBreakBetween(_characters[i - 1].code, character.code)) {
                atBreak = line;
                afterBreak = i;
            }
            pen += character.advance;
            if (character.code == U' ') continue;
            if (pen > width && i > begin) break;
            line = {begin, i + 1, pen};
        }

        if (i == _characters.size() || _characters[i].code == U'\n') {
            begin = i + 1;
        } else if (afterBreak > begin) {
            line = atBreak;
            begin = afterBreak;
        } else {
            wordsAreWhole = false;
            begin = i;
        }
        _lines.push_back(line);
    }
    return wordsAreWhole;
}

bool TextLayout::TrySize(float fontSize) {
    _fontSize = fontSize;
    const Vec2 room = _box / fontSize + kSlack;
    const bool wordsAreWhole = BreakLines(_style.wrap ? room.x : std::numeric_limits<float>::infinity());
    const float height = 1 + (static_cast<float>(_lines.size()) - 1) * _style.lineSpacing;
    return wordsAreWhole && height <= room.y &&
           std::ranges::all_of(_lines, [&](const Line& line) { return line.width <= room.x; });
}

void TextLayout::PlaceCharacters() {
    // Both alignments are declared in the order start, middle, end.
    const float across = static_cast<float>(_style.align) / 2;
    const float down = static_cast<float>(_style.verticalAlign) / 2;
    const float step = _style.lineSpacing * _fontSize;
    const float height = _fontSize + (static_cast<float>(_lines.size()) - 1) * step;

    float baseline = _box.y - (_box.y - height) * down - (1 + kCapitalHeight) / 2 * _fontSize;
    for (const Line& line : _lines) {
        float x = (_box.x - line.width * _fontSize) * across;
        for (size_t i = line.begin; i < line.end; ++i) {
            _characters[i].pen = {x, baseline};
            x += _characters[i].advance * _fontSize;
        }
        baseline -= step;
    }
}

}  // namespace ui

}  // namespace engine
