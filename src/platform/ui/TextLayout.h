// Breaks UTF-8 text into lines and places its characters in a box. Lengths are in the unit of the font size.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Font.h"

namespace engine {

namespace ui {

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    Ref<Font> font;
    float fontSize = 24;
    float minFontSize = 24;  // the text shrinks this far to fit the box
    float lineSpacing = 1.25f;
    bool wrap = false;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;

    bool operator==(const TextStyle&) const = default;
};

class TextLayout {
public:
    struct Character {
        char32_t code = 0;
        Typeface typeface = Typeface::Rounded;
        float advance = 0;  // in font sizes
        Vec2 pen{0, 0};     // on the baseline, from the lower left corner of the box
    };
    struct Line {
        size_t begin = 0;  // the characters shown, without the blanks at which the line was broken
        size_t end = 0;
        float width = 0;  // in font sizes
    };

    // Does nothing when called with the same arguments as last time.
    void Arrange(std::string_view text, const TextStyle& style, Vec2 box, GlyphSource& glyphs);
    // The width of the longest line, unwrapped and at the full font size.
    float NaturalWidth(std::string_view text, const TextStyle& style, GlyphSource& glyphs);

    const std::vector<Character>& characters() const { return _characters; }
    const std::vector<Line>& lines() const { return _lines; }
    float fontSize() const { return _fontSize; }

private:
    void Read(std::string_view text, const TextStyle& style, GlyphSource& glyphs);
    // Returns false when a word had to be cut.
    bool BreakLines(float width);
    bool TrySize(float fontSize);
    void PlaceCharacters();

    std::string _text;
    TextStyle _style;
    Vec2 _box{0, 0};
    Ref<GlyphSource> _measuredBy;
    bool _isArranged = false;

    std::vector<Character> _characters;
    std::vector<Line> _lines;
    float _naturalWidth = 0;  // in font sizes
    float _fontSize = 0;
};

}  // namespace ui

}  // namespace engine
