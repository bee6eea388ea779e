/*
 * Finds how many pixels a canvas unit takes, and adjusts the surroundings that pass from an object
 * to all below it. The Affect methods add to, multiply or narrow what came from above, so a group
 * cannot be more opaque than its parent.
 */
#include "platform/ui/Canvas.h"

#include "platform/scene/Screen.h"
#include "platform/ui/Presses.h"
#include "platform/ui/Stage.h"

namespace engine {

namespace ui {

float ScaleFactor() {
    // The smaller ratio wins, so both minimum sides fit: 1600 x 900 gives min(2, 1.5) = 1.5 pixels
    // to a unit.
    const Screen& screen = Screen::current();
    const Vec2 ratio = screen.size() / (screen.isPortrait() ? Vec2(450, 800) : Vec2(800, 600));
    return std::min(ratio.x, ratio.y);
}

Vec2 CanvasSize() { return Screen::current().size() / ScaleFactor(); }

void Canvas::OnCreate() {
    Stage::current().Add(*this);
    ListenToPointer();
}

void Canvas::Affect(Surroundings& surroundings, const Rect&) const {
    surroundings.order += sortingOrder;
    // An empty clip fails the test in CanShow, so nothing below gets painted.
    if (!enabled()) surroundings.clip = {};
}

void Raycaster::Affect(Surroundings& surroundings, const Rect&) const { surroundings.takesPresses &= enabled(); }

void CanvasGroup::Affect(Surroundings& surroundings, const Rect&) const {
    if (!enabled()) return;
    surroundings.alpha *= Math::Clamp01(alpha);
    surroundings.takesPresses &= blocksRaycasts;
}

void Mask::Affect(Surroundings& surroundings, const Rect& rect) const {
    if (enabled()) surroundings.clip = surroundings.clip.Intersection(surroundings.toScreen.Bounds(rect));
}

}  // namespace ui

}  // namespace engine
