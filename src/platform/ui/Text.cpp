#include "platform/ui/Text.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Painter.h"

namespace engine {

namespace ui {

float Text::NaturalWidth() const { return _layout.NaturalWidth(text, style(), CurrentGlyphs()); }

void Text::Paint(Painter& painter, const Rect& rect) const {
    if (fontSize <= 0) return;
    _layout.Arrange(text, style(), rect.size(), painter.glyphs());
    PaintLettering(painter, *this,
                   {.characters = _layout.characters(),
                    .origin = rect.min,
                    .fontSize = _layout.fontSize(),
                    .outlineScale = _layout.fontSize() / fontSize});
}

TextStyle Text::style() const {
    return {font, fontSize, shrinkToFit ? minFontSize : fontSize, lineSpacing, wrap, align, verticalAlign};
}

void PaintLettering(Painter& painter, const Graphic& graphic, const Lettering& lettering) {
    // Layer by layer, so that no outline covers the letter before it.
    const auto paintLayer = [&](Vec2 offset, float outline, Color color) {
        const Vec2 origin = lettering.origin + offset * lettering.outlineScale;
        const float fattening = lettering.weight + outline * lettering.outlineScale;
        for (const TextLayout::Character& character : lettering.characters) {
            if (character.code <= U' ') continue;
            painter.PaintGlyph(character.typeface, character.code, origin + character.pen, lettering.fontSize,
                               fattening, color);
        }
    };
    const Color fade{1, 1, 1, graphic.color.a};

    if (const Ref<SmoothOutline> outline = graphic.object().Find<SmoothOutline>(); outline && outline->enabled()) {
        const float width = std::max(std::abs(outline->effectDistance.x), std::abs(outline->effectDistance.y));
        if (outline->drop != 0) paintLayer({0, -outline->drop}, width, outline->effectColor * fade);
        paintLayer({0, 0}, width, outline->effectColor * fade);
    }
    if (const Ref<Outline> outline = graphic.object().Find<Outline>(); outline && outline->enabled()) {
        for (Vec2 diagonal : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, 1), Vec2(-1, -1)}) {
            paintLayer(outline->effectDistance * diagonal, 0, outline->effectColor * fade);
        }
    }
    paintLayer({0, 0}, 0, graphic.color);
}

}  // namespace ui

}  // namespace engine
