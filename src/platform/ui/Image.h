// Graphics that are shapes or pictures.
#pragma once

#include <string>

#include "platform/graphics/Sprite.h"
#include "platform/ui/Element.h"

namespace engine {

namespace ui {

// A glyph of the Material icon font, by its name there ("settings", "volume_up").
struct IconSprite : Sprite {
    std::string icon;
    float weight = 0;  // fattens it on every side, in fractions of its size
    FIELDS(icon, weight)
};

// Which part of an image `fillAmount` shows: from the left, from the bottom, or clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial };

// A rounded rectangle or, with a sprite, that picture as the largest square in the middle of the rectangle.
// `color` tints the body or the picture, and its alpha fades border and shadow too.
class Image : public Graphic {
public:
    Image() { raycastTarget = true; }

    Ref<Sprite> sprite;
    float fillAmount = 1;  // an icon shows whole, or at 0 not at all
    FillMethod fillMethod = FillMethod::Horizontal;
    // The rest shapes the rounded rectangle only.
    Color gradientTop{1, 1, 1, 1};  // multiplied with `color`
    Color gradientBottom{1, 1, 1, 1};
    float cornerRadius = 0;  // at most half the shorter side counts, so a large one makes a pill or a disc
    float borderWidth = 0;   // inwards
    Color borderColor{0, 0, 0, 1};
    float softness = 0;  // width of a blurred edge, for glows
    Color shadowColor{0, 0, 0, 0};
    Vec2 shadowOffset{0, -4};
    float shadowSoftness = 10;
    FIELDS(FieldsOf<Graphic>(*this), sprite, fillAmount, fillMethod, gradientTop, gradientBottom, cornerRadius,
           borderWidth, borderColor, softness, shadowColor, shadowOffset, shadowSoftness)

    void Paint(Painter& painter, const Rect& rect) const override;

private:
    void PaintBox(Painter& painter, const Rect& rect) const;
    void PaintSprite(Painter& painter, const Rect& rect) const;
};

// A stretch of the largest ring that fits the rectangle. Its two fields keep the convention that content is written in:
// `ArcRotation` is where the stretch begins, in whole degrees clockwise from the left, so 90 is the top, and `Arc` the
// fraction of the ring that it covers from there, clockwise. Everywhere else an angle is in degrees anticlockwise from
// the top, as a transform turns something upright about z; the two functions below are the only way between the two.
class CircleArc : public Graphic {
public:
    float Arc = 1;         // fraction of the full ring
    int ArcRotation = 0;   // where it begins
    float Thickness = 10;  // inwards
    int Padding = 0;       // between the rectangle and the ring
    bool roundEnds = false;
    Color gradientOuter{1, 1, 1, 1};  // multiplied with `color`
    Color gradientInner{1, 1, 1, 1};
    FIELDS(FieldsOf<Graphic>(*this), Arc, ArcRotation, Thickness, Padding, roundEnds, gradientOuter, gradientInner)

    void Paint(Painter& painter, const Rect& rect) const override;

    // The same sum both ways: each convention is the other mirrored about the upper left diagonal.
    [[nodiscard]] static float ToRingAngle(float degrees) { return 90 - degrees; }
    [[nodiscard]] static float FromRingAngle(float ringAngle) { return 90 - ringAngle; }
};

}  // namespace ui

}  // namespace engine
