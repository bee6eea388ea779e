/*
 * Checks how text is broken into lines, shrunk to its box and aligned, and which typeface each
 * character comes from. The layout measures with a fake glyph source whose advances are all 1, so
 * widths can be worked out by hand: at size 10 a box 50 wide holds five characters. A test changes
 * the shared style first, then calls Arrange, and reads the joined lines or the layout itself.
 */
#include "platform/ui/TextLayout.h"

#include "support/EngineTest.h"

namespace {

// Every character is one font size wide. Both text faces have the Latin letters.
struct SquareGlyphs : ui::GlyphSource {
    bool Has(ui::Typeface typeface, char32_t code) override {
        return typeface == ui::Typeface::Chinese || (typeface == ui::Typeface::Rounded && !ui::IsIdeographic(code));
    }
    float Advance(ui::Typeface, char32_t) override { return 1; }
    ui::GlyphImage Draw(const ui::GlyphKey&) override { return {}; }
    char32_t IconCode(std::string_view) override { return 0; }
};

struct TextLayoutTest : EngineTest {
    // The lines, separated by bars.
    std::u32string Arrange(std::string_view text, Vec2 box) {
        layout.Arrange(text, style, box, glyphs);
        std::u32string lines;
        for (const ui::TextLayout::Line& line : layout.lines()) {
            // Comparing addresses rather than asking whether the text is still empty keeps the bar
            // after an empty first line.
            if (&line != &layout.lines().front()) lines += U'|';
            for (size_t i = line.begin; i < line.end; ++i) lines += layout.characters()[i].code;
        }
        return lines;
    }

    SquareGlyphs glyphs;
    ui::TextStyle style{.fontSize = 10, .minFontSize = 10, .lineSpacing = 1, .wrap = true};
    ui::TextLayout layout;
};

TEST_F(TextLayoutTest, LinesBreakBetweenWordsAndBetweenChineseCharacters) {
    const std::pair<const char*, const char32_t*> cases[] = {
        {"", U""},
        {"ab cd ef", U"ab cd|ef"},
        {"abcde   f", U"abcde|f"},
        {"a\r\n\nb", U"a||b"},
        {"abcdefg", U"abcde|fg"},
        {"ab-cdef", U"ab-|cdef"},
        {"/ab/cdef/g", U"/ab/|cdef/|g"},
        {"Бей в центр", U"Бей в|центр"},
        {"一二三四五六", U"一二三四五|六"},
        {"一二三四五。六", U"一二三四|五。六"},
        {"一二三四（五）", U"一二三四|（五）"},
        {"a\xFF\xE4\xB8", U"a\uFFFD\uFFFD"},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(Arrange(text, {50, 100}), lines) << text;
    EXPECT_EQ(Arrange("ab", {0, 0}), U"a|b");
}

TEST_F(TextLayoutTest, TextShrinksRatherThanOverflowOrCutAWordButNotBelowItsLimit) {
    style.minFontSize = 4;
    EXPECT_EQ(Arrange("abcdefghij", {50, 100}), U"abcdefghij");
    // Ten characters across 50 fit at size 5 at most.
    EXPECT_NEAR(layout.fontSize(), 4.85f, 0.2f);
    EXPECT_EQ(Arrange("ab cd ef gh", {50, 15}), U"ab cd|ef gh");
    // Two lines in a height of 15 allow 7.5 at most; the width alone would allow 10.
    EXPECT_NEAR(layout.fontSize(), 7.3f, 0.25f);

    style.wrap = false;
    // Eleven characters across 10 would need a size below 1, so the limit of 4 holds.
    Arrange("ab cd ef gh", {10, 100});
    EXPECT_EQ(layout.fontSize(), 4);
    Arrange("ab cd ef gh", {110, 100});
    EXPECT_EQ(layout.fontSize(), 10);
}

TEST_F(TextLayoutTest, EachLineIsAlignedByItself) {
    style.align = ui::Align::Right;
    style.verticalAlign = ui::VerticalAlign::Top;
    // "abcd" is 40 wide and starts at 10; "e" starts at 40, one line lower.
    Arrange("abcd e", {50, 100});
    const Vec2 first = layout.characters().front().pen;
    EXPECT_EQ(first.x, 10);
    EXPECT_NEAR(first.y, 91, 1);
    EXPECT_EQ(layout.characters().back().pen, Vec2(40, first.y - 10));
}

TEST_F(TextLayoutTest, ACharacterComesFromTheFirstFontThatHasIt) {
    ui::Font icons, chinese;
    icons.typeface = ui::Typeface::Icons;
    chinese.typeface = ui::Typeface::Chinese;
    Arrange("a关", {50, 100});
    EXPECT_EQ(layout.characters()[0].typeface, ui::Typeface::Rounded);
    EXPECT_EQ(layout.characters()[1].typeface, ui::Typeface::Chinese);

    icons.fallback = chinese;
    style.font = icons;
    Arrange("a关", {50, 100});
    EXPECT_EQ(layout.characters()[0].typeface, ui::Typeface::Chinese);
}

}  // namespace
