/*
 * Checks how squares, grids and rings get their sizes: first the bare calculation, then two
 * components that apply such sizes to objects spawned in a scene.
 */
#include "base/interface/Fitting.h"

#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "support/GameTest.h"

namespace {

using FittingTest = GameTest;

TEST_F(FittingTest, SquaresAreAsLargeAsFitsAndNeverInfinite) {
    const struct {
        int count;
        float width, height, side;
    } cases[] = {
        {1, 100, 50, 50},  {3, 100, 50, 33.333f}, {5, 100, 100, 33.333f}, {7, 300, 200, 75},
        {2, 100, 100, 50}, {0, 100, 100, 0},      {3, 0, 100, 0},         {3, 100, 0, 0},
    };
    // Seven squares in 300 by 200 stand four to a row in two rows, 300 / 4 = 75; three rows would
    // give only 66.7. No squares or an empty side must give 0, not a division by zero.
    for (const auto& [count, width, height, side] : cases) {
        EXPECT_NEAR(UiUtils::CalcSizeOfSquareFitInRect(count, width, height), side, 0.001) << count << " in " << width;
    }
}

TEST_F(FittingTest, AGridFitsItsActiveChildrenWheneverItIsResized) {
    const Ref<SceneObject> object = Spawn(R"({"name": "Grid", "components": [{"type": "RectTransform"},
        {"type": "GridLayout"}, {"type": "Grid_FitSquareChildren_MBeh", "_grid": "."}]})");
    for (int i = 0; i < 8; ++i) SceneObject::Create("Cell", object)->SetActive(i < 6);
    Step();
    // Six active cells go three by two into squares of 100, each split into a 90 cell and a 10
    // gap; counting all eight would give squares of 75.
    object->Get<ui::RectTransform>()->sizeDelta = {300, 200};
    Step();
    EXPECT_EQ(object->Get<ui::GridLayout>()->cellSize, Vec2(90));
    EXPECT_EQ(object->Get<ui::GridLayout>()->spacing, Vec2(10));
}

TEST_F(FittingTest, RingsTakeTheirSizesFromTheRulersAndRoundHalvesToEven) {
    const Ref<SceneObject> object = Spawn(R"({"name": "Rings",
        "components": [{"type": "RectTransform"}, {"type": "CircleArc"},
            {"type": "Circle_RelativeThicknessAndPadding_MBeh", "_circles": ["."], "_thickOffsets": [0.5],
             "_paddingOffsets": [1], "_thickness": "Thickness", "_padding": "Padding"}],
        "children": [{"name": "Thickness", "components": [{"type": "RectTransform", "sizeDelta": [0, 20]}]},
                     {"name": "Padding", "components": [{"type": "RectTransform", "sizeDelta": [0, 12.5]}]}]})");
    EXPECT_EQ(object->Get<ui::CircleArc>()->Thickness, 20.5f);
    // The ruler is rounded before the offset is added: 12.5 goes to 12, and plus 1 that is 13,
    // while 13.5 would have gone to 14.
    EXPECT_EQ(object->Get<ui::CircleArc>()->Padding, 13);
}

}  // namespace
