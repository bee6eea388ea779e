/*
 * Works out rectangles from anchors, pivot and size, and converts edits of corners or lengths back
 * into those fields. Nothing is cached: each query locates the object through its ancestors. Reads
 * and writes alike go through `Current`, so an edit lands in the value that counts in the present
 * orientation.
 */
#include "platform/ui/RectTransform.h"

#include "platform/scene/Screen.h"
#include "platform/ui/Stage.h"

namespace engine {

namespace ui {
namespace {

// Of a value and its portrait stand-in, the one that counts now.
auto& Current(auto& ordinary, auto& portrait) {
    // Each field falls back on its own, so a portrait set may be partial. The result is a
    // reference, so setters can write through it.
    return portrait && Screen::current().isPortrait() ? *portrait : ordinary;
}

}  // namespace

RectTransform& Element::rectTransform() const { return *object().Get<RectTransform>(); }

Rect RectTransform::rect() const { return Locate(object()).rect; }

Rect RectTransform::screenRect() const {
    const Placed placed = Locate(object());
    return placed.surroundings.toScreen.Bounds(placed.rect);
}

// With anchors at 0 and 1 in a parent 800 wide, a length of 300 gives a `sizeDelta` of 300 - 800 =
// -500.
void RectTransform::SetSize(Axis axis, float length) {
    const int i = static_cast<int>(axis);
    const Vec2 span = Current(anchorMax, portrait.anchorMax) - Current(anchorMin, portrait.anchorMin);
    Current(sizeDelta, portrait.sizeDelta)[i] = length - span[i] * LocateParent(object()).rect.size()[i];
}

Vec2 RectTransform::offsetMin() const {
    return Current(anchoredPosition, portrait.anchoredPosition) - currentSizeDelta() * currentPivot();
}

Vec2 RectTransform::offsetMax() const { return offsetMin() + currentSizeDelta(); }

void RectTransform::SetOffsetMin(Vec2 offset) { SetOffsets(offset, offsetMax()); }

void RectTransform::SetOffsetMax(Vec2 offset) { SetOffsets(offsetMin(), offset); }

// Inverts `offsetMin` and `offsetMax`. Offsets 10 and 110 with a pivot of 0.25 give a size of 100
// and a position of 35, and 35 - 100 * 0.25 is 10 again.
void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    Current(sizeDelta, portrait.sizeDelta) = max - min;
    Current(anchoredPosition, portrait.anchoredPosition) = min + (max - min) * currentPivot();
}

Rect RectTransform::PlaceIn(const Rect& parent) const {
    return {parent.At(Current(anchorMin, portrait.anchorMin)) + offsetMin(),
            parent.At(Current(anchorMax, portrait.anchorMax)) + offsetMax()};
}

Vec2 RectTransform::currentPivot() const { return Current(pivot, portrait.pivot); }

Vec2 RectTransform::currentSizeDelta() const { return Current(sizeDelta, portrait.sizeDelta); }

float RectTransform::currentZoom() const { return Current(zoom, portrait.zoom); }

// Asking for the event starts the watch; until then no size is worked out for it each frame.
Event<>& RectTransform::resized() {
    _isWatched = true;
    return _resized;
}

void RectTransform::OnPhase(Phase) {
    if (!_isWatched) return;
    const Vec2 now = size();
    // A moving rectangle's size wavers in its last digits.
    if (_announcedSize && glm::distance(*_announcedSize, now) < 0.01f) return;
    // Stored only when announced, so slow growth adds up until it passes the tolerance.
    _announcedSize = now;
    _resized.Raise();
}

}  // namespace ui

}  // namespace engine
