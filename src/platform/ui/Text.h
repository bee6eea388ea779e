// Text, and the outlines that text and icons can have.
#pragma once

#include <span>
#include <string>

#include "platform/ui/Element.h"
#include "platform/ui/TextLayout.h"

namespace engine {

namespace ui {

class Text : public Graphic {
public:
    std::string text;  // UTF-8
    Ref<Font> font;    // unset: the rounded typeface
    float fontSize = 24;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = false;
    bool shrinkToFit = true;
    float minFontSize = 8;
    float lineSpacing = 1.25f;  // in font sizes
    FIELDS(FieldsOf<Graphic>(*this), text, font, fontSize, align, verticalAlign, wrap, shrinkToFit, minFontSize,
           lineSpacing)

    // The width that the text takes when it neither wraps nor shrinks; a guess while no fonts are loaded.
    float NaturalWidth() const;

    void Paint(Painter& painter, const Rect& rect) const override;

private:
    TextStyle style() const;

    mutable TextLayout _layout;
};

// Outlines the text or icon of its object with four copies, moved by `effectDistance` along the diagonals.
class Outline : public Element {
public:
    Color effectColor{0, 0, 0, 0.5f};
    Vec2 effectDistance{1, -1};
    FIELDS(effectColor, effectDistance)
};

// Outlines the text or icon of its object evenly all round, as wide as the longer side of `effectDistance`.
class SmoothOutline : public Element {
public:
    Color effectColor{0, 0, 0, 1};
    Vec2 effectDistance{2, -2};
    float drop = 0;  // how much further the outline reaches below, which makes letters look raised
    FIELDS(effectColor, effectDistance, drop)
};

struct Lettering {
    std::span<const TextLayout::Character> characters;
    Vec2 origin;  // from which their pens count
    float fontSize = 0;
    float weight = 0;        // fattens them on every side
    float outlineScale = 1;  // outlines shrink with their text
};

// In the graphic's colour, and with the outlines on its object.
void PaintLettering(Painter& painter, const Graphic& graphic, const Lettering& lettering);

}  // namespace ui

}  // namespace engine
