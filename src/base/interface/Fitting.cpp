/*
 * Sizes widgets from the rectangles around them. The grid behaviour counts its children, gets the
 * square's side from CalcSizeOfSquareFitInRect and writes cell size and spacing to the grid, on
 * each resize and optionally on enable. The ring behaviour copies two rectangles' heights, plus
 * each ring's offsets, into the rings.
 */
#include "base/interface/Fitting.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"

namespace {

// The best side when the squares fill the rectangle along its `length`.
float SideAlong(float count, float length, float breadth) {
    // Four squares in 200 by 100 give sqrt(8), so 3 per row and 1.5 rows. One whole row holds 3,
    // too few, so the side becomes 100 / 2 = 50.
    const float perRow = std::ceil(std::sqrt(count * length / breadth));
    const float rows = perRow * breadth / length;
    return std::floor(rows) * perRow < count ? breadth / std::ceil(rows) : length / perRow;
}

}  // namespace

float UiUtils::CalcSizeOfSquareFitInRect(int n, float x, float y) {
    if (n <= 0 || x <= 0 || y <= 0) return 0;
    const auto count = static_cast<float>(n);
    return std::max(SideAlong(count, x, y), SideAlong(count, y, x));
}

void Grid_FitSquareChildren_MBeh::OnCreate() {
    object().Get<ui::RectTransform>()->resized().Add(this, [this] { FitSquare(); });
}

void Grid_FitSquareChildren_MBeh::OnEnable() {
    if (_fitOnEnable) FitSquare();
}

void Grid_FitSquareChildren_MBeh::FitSquare() {
    const auto count = std::ranges::count_if(_grid->object().children(), [this](const Ref<SceneObject>& child) {
        return !_onlyActiveChildren || child->activeSelf();
    });
    const Vec2 room = _grid->rectTransform().size();
    const float side = UiUtils::CalcSizeOfSquareFitInRect(static_cast<int>(count), room.x, room.y);
    const float gap = side * _spacing;
    _grid->spacing = Vec2(gap);
    // The gap comes out of the square: a side of 100 with a spacing of 0.1 gives a cell of 90 and
    // a gap of 10.
    _grid->cellSize = Vec2(side - gap);
}

void Circle_RelativeThicknessAndPadding_MBeh::OnEnable() {
    if (std::abs(_circles.at(0)->Thickness - _thickness->size().y) > 0.01f) Refresh();
}

void Circle_RelativeThicknessAndPadding_MBeh::Refresh() {
    const float thickness = _thickness->size().y;
    const int padding = Math::RoundToInt(_padding->size().y);
    for (size_t i = 0; i < _circles.size(); ++i) {
        // Both offset lists must be at least as long as the ring list, or at() throws.
        _circles[i]->Thickness = thickness + _thickOffsets.at(i);
        _circles[i]->Padding = padding + _paddingOffsets.at(i);
    }
    CfCmd_Extensions::Run(_afterRefreshCommands);
}
