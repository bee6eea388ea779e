// Groups that place the active children of their object, in place of the children's anchors. Canvas units.
#pragma once

#include <optional>
#include <vector>

#include "platform/ui/RectTransform.h"

namespace engine {

namespace ui {

// What a child asks of a row or a column. Without one it is as large as its `sizeDelta`.
class LayoutElement : public Element {
public:
    bool ignoreLayout = false;  // keeps to its anchors
    bool fitText = false;       // as wide as its text, or narrower when the row runs out of room
    float flexibleWidth = 0;    // share of a row's spare width; in a column, any share means the full width
    float flexibleHeight = 0;
    FIELDS(ignoreLayout, fitText, flexibleWidth, flexibleHeight)
};

class LayoutGroup : public Element {
public:
    Vec2 padding{0, 0};          // left and right, top and bottom
    Vec2 alignment{0.5f, 0.5f};  // where the children gather: (0, 1) is the top left
    FIELDS(padding, alignment)

    // Places the children inside `rect`, the group's own rectangle.
    void Arrange(const Rect& rect) const;
    // Where the last `Arrange` put a child; nothing for one that it left alone.
    std::optional<Rect> SlotOf(const SceneObject& child) const;

protected:
    struct Slot {
        const SceneObject* child = nullptr;  // only compared
        Vec2 size{0, 0};
        Vec2 flexible{0, 0};
        bool shrinks = false;
        Rect rect;
    };

    virtual void Place(std::vector<Slot>& slots, const Rect& area) const = 0;

private:
    mutable std::vector<Slot> _slots;
};

// A row from the left, or a column from the top.
class LinearLayout : public LayoutGroup {
public:
    Axis axis = Axis::Horizontal;
    std::optional<Axis> portraitAxis;
    float spacing = 0;
    FIELDS(FieldsOf<LayoutGroup>(*this), axis, portraitAxis, spacing)

protected:
    void Place(std::vector<Slot>& slots, const Rect& area) const override;
};

// Equal cells, row by row from the top left.
class GridLayout : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    int columns = 0;  // 0: as many as fit
    FIELDS(FieldsOf<LayoutGroup>(*this), cellSize, spacing, columns)

protected:
    void Place(std::vector<Slot>& slots, const Rect& area) const override;
};

}  // namespace ui

}  // namespace engine
