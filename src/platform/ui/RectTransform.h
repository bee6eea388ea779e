// Places an interface object's rectangle in its parent's. Canvas units, y up. An object without one fills its parent.
//
// The scene object's own local position, rotation and scale apply on top, about the pivot. So its local position is a
// shift from the place that anchors or a layout give it, normally zero: tweens and clips move any widget through it,
// the same way in either orientation. To move one widget onto another, give both the same rectangle and parent and
// let them differ by position.
#pragma once

#include <optional>

#include "platform/core/Event.h"
#include "platform/ui/Element.h"

namespace engine {

namespace ui {

enum class Axis { Horizontal, Vertical };

class RectTransform : public Element {
public:
    RectTransform() { RunIn(Phase::Layout); }

    // Values that stand in for the ordinary ones while the screen is taller than wide.
    struct Portrait {
        std::optional<Vec2> anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        std::optional<float> zoom;
        FIELDS(anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta, zoom)
    };

    Vec2 anchorMin{0.5f, 0.5f};  // fractions of the parent's rectangle
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};       // fractions of this rectangle
    Vec2 anchoredPosition{0, 0};  // of the pivot, from the same fractions of the anchors' rectangle
    Vec2 sizeDelta{100, 100};     // the size less that of the anchors' rectangle
    float zoom = 1;               // a lasting scale: unlike the object's own, it keeps text crisp
    Portrait portrait;
    FIELDS(anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta, zoom, portrait)

    // The rectangle as it is now, around the pivot. It is worked out when asked for, so it is never stale.
    Rect rect() const;
    Vec2 size() const { return rect().size(); }
    // The upright rectangle around this one, in pixels from the bottom left.
    Rect screenRect() const;

    // Changes `sizeDelta` so that the rectangle gets this length with the present anchors.
    void SetSize(Axis axis, float length);

    // The lower left corner from the lower left anchor, and the upper right corner from the upper right anchor.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsetMin(Vec2 offset);
    void SetOffsetMax(Vec2 offset);

    // Raised late in the first frame after the call, and in each frame in which the size has changed.
    Event<>& resized();

    // Where anchors, offsets and size put the rectangle inside `parent`.
    Rect PlaceIn(const Rect& parent) const;
    Vec2 currentPivot() const;
    Vec2 currentSizeDelta() const;
    float currentZoom() const;

    void OnPhase(Phase phase) override;

private:
    void SetOffsets(Vec2 min, Vec2 max);

    Event<> _resized;
    bool _isWatched = false;
    std::optional<Vec2> _announcedSize;
};

}  // namespace ui

}  // namespace engine
