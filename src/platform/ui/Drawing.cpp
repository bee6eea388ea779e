/*
 * Rebuilds the triangle lists from the objects that the stage arranges, skipping those that cannot
 * show, and lets each visible graphic paint itself with its object's surroundings.
 */
#include "platform/ui/Drawing.h"

#include "platform/ui/Painter.h"
#include "platform/ui/Stage.h"

namespace engine {

namespace ui {
namespace {

// Shadows and outlines reach this many units beyond a rectangle, at most.
constexpr float kOverhang = 64;

bool CanShow(const Placed& placed) {
    const Surroundings& around = placed.surroundings;
    // The rectangle grows before it is transformed, so a box just outside the clip still gets
    // painted for the shadow that reaches in.
    return around.alpha > 0 && around.toScreen.scale() > 1e-3f &&
           !around.toScreen.Bounds(placed.rect.Grown(kOverhang)).Intersection(around.clip).empty();
}

}  // namespace

void Draw(Drawing& drawing, GlyphSource& glyphs) {
    drawing.vertices.clear();
    drawing.indices.clear();
    drawing.batches.clear();
    // Set before anything is arranged or painted, so that text is measured with the glyphs it is
    // drawn with.
    SetCurrentGlyphs(glyphs);

    Painter painter(drawing, glyphs);
    for (const Placed& placed : Stage::current().Arrange()) {
        if (!CanShow(placed)) continue;
        for (const auto& behaviour : placed.object->behaviours()) {
            const auto* graphic = Cast<Graphic>(*behaviour);
            if (!graphic || !graphic->enabled() || graphic->color.a <= 0) continue;
            painter.SetSurroundings(placed.surroundings);
            graphic->Paint(painter, placed.rect);
        }
    }
}

}  // namespace ui

}  // namespace engine
