// Behaviours that size widgets by the room that the screen leaves them. Lengths are canvas units.
#pragma once

#include <vector>

#include "base/wiring/Commands.h"

namespace engine::ui {
class CircleArc;
class GridLayout;
class RectTransform;
}  // namespace engine::ui

namespace UiUtils {
// The side of the largest square of which n fit, in rows, into an x by y rectangle; 0 when there is no square or no
// room.
[[nodiscard]] float CalcSizeOfSquareFitInRect(int n, float x, float y);
}  // namespace UiUtils

// Makes a grid's cells the largest squares with which all its children fit, again whenever it is resized.
struct Grid_FitSquareChildren_MBeh : Behaviour {
    bool _fitOnEnable = false;
    Ref<ui::GridLayout> _grid;
    bool _onlyActiveChildren = true;
    float _spacing = 0.1f;  // A fraction of the square's side.
    FIELDS(_fitOnEnable, _grid, _onlyActiveChildren, _spacing)

    void FitSquare();

    void OnCreate() override;
    void OnEnable() override;
};

// Takes the thickness and padding of rings from the heights of two rectangles, so that they scale with the layout.
struct Circle_RelativeThicknessAndPadding_MBeh : Behaviour {
    std::vector<Ref<ui::CircleArc>> _circles;
    std::vector<float> _thickOffsets;  // One for each ring, as are the padding offsets.
    std::vector<int> _paddingOffsets;
    Ref<ui::RectTransform> _thickness;
    Ref<ui::RectTransform> _padding;
    CommandList _afterRefreshCommands;
    FIELDS(_circles, _thickOffsets, _paddingOffsets, _thickness, _padding, _afterRefreshCommands)

    void Refresh();

    void OnCreate() override { Refresh(); }
    void OnEnable() override;
};
