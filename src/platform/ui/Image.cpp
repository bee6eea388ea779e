/*
 * Paints boxes, pictures, icons and ring stretches by turning an element's fields into shapes for
 * the painter. A fill is split into a piece, for the linear methods, and a turn, for the radial
 * one; whichever does not apply stays whole, so both can be passed on without asking for the
 * method.
 */
#include "platform/ui/Image.h"

#include "platform/ui/Painter.h"
#include "platform/ui/Text.h"

namespace engine {

namespace ui {
namespace {

// The piece that a linear fill shows, in fractions of the whole.
Rect ShownPiece(const Image& image) {
    const float amount = Math::Clamp01(image.fillAmount);
    return {{0, 0},
            {image.fillMethod == FillMethod::Horizontal ? amount : 1,
             image.fillMethod == FillMethod::Vertical ? amount : 1}};
}

float ShownTurn(const Image& image) {
    return image.fillMethod == FillMethod::Radial ? Math::Clamp01(image.fillAmount) : 1;
}

float ShorterSide(const Rect& rect) { return std::min(rect.width(), rect.height()); }

}  // namespace

void Image::Paint(Painter& painter, const Rect& rect) const {
    // Icons ignore partial fills, so it is this test that hides them at 0. It drops a box's shadow
    // as well.
    if (fillAmount <= 0) return;
    if (sprite) {
        PaintSprite(painter, rect);
    } else {
        PaintBox(painter, rect);
    }
}

void Image::PaintBox(Painter& painter, const Rect& rect) const {
    Rect shown{rect.min, rect.At(ShownPiece(*this).max)};
    // A fill that is shorter than its round end also gets thinner, to stay inside the full shape.
    const float lack = std::max(std::min(2 * cornerRadius, ShorterSide(rect)) - ShorterSide(shown), 0.0f);
    // A 100 x 20 pill of radius 10 filled to 0.1 shows 10 x 20. The lack is 20 - 10 = 10, so 5
    // goes from top and bottom, which leaves a 10 x 10 disc. Square corners and radial fills have
    // no lack.
    const Vec2 thinning = fillMethod == FillMethod::Horizontal ? Vec2(0, lack / 2) : Vec2(lack / 2, 0);
    shown = {shown.min + thinning, shown.max - thinning};

    // White with the alpha of `color`: shadow and border fade with the image but do not take its
    // tint.
    const Color fade{1, 1, 1, color.a};
    // Painted before the body, which therefore covers it.
    if (shadowColor.a > 0) {
        painter.PaintBox({.rect = shown.Moved(shadowOffset),
                          .radius = cornerRadius,
                          .top = shadowColor * fade,
                          .bottom = shadowColor * fade,
                          .softness = shadowSoftness,
                          .turn = ShownTurn(*this)});
    }
    painter.PaintBox({.rect = shown,
                      .radius = cornerRadius,
                      .top = color * gradientTop,
                      .bottom = color * gradientBottom,
                      .borderWidth = borderWidth,
                      .border = borderColor * fade,
                      .softness = softness,
                      .turn = ShownTurn(*this)});
}

void Image::PaintSprite(Painter& painter, const Rect& rect) const {
    const float side = ShorterSide(rect);
    // Grows from a point at the centre: 100 x 40 gives a 40 x 40 square with 30 free on either
    // side.
    const Rect square = Rect{rect.center(), rect.center()}.Grown(side / 2);
    if (const Ref<IconSprite> icon = sprite.As<IconSprite>()) {
        // An icon fills the font's square exactly, standing on the baseline.
        const TextLayout::Character glyph{.code = painter.glyphs().IconCode(icon->icon), .typeface = Typeface::Icons};
        // Code 0 means that the source has no such icon, as with the estimates of a headless run;
        // nothing is painted then.
        if (glyph.code != 0) PaintLettering(painter, *this, {{&glyph, 1}, square.min, side, icon->weight * side});
    } else {
        painter.PaintSprite(sprite, square, ShownPiece(*this), ShownTurn(*this), color);
    }
}

void CircleArc::Paint(Painter& painter, const Rect& rect) const {
    const float radius = ShorterSide(rect) / 2 - static_cast<float>(Padding);
    // The thickness stops at the radius, where the ring has become a full disc. A rotation of 90
    // becomes 0, the top, and 0 becomes 90, the left; whole turns drop out first, so 450 acts as
    // 90.
    painter.PaintRing({.center = rect.center(),
                       .radius = radius,
                       .thickness = std::min(Thickness, radius),
                       .start = FromRingAngle(static_cast<float>(ArcRotation % 360)),
                       .turn = Math::Clamp01(Arc),
                       .roundEnds = roundEnds,
                       .outer = color * gradientOuter,
                       .inner = color * gradientInner});
}

}  // namespace ui

}  // namespace engine
