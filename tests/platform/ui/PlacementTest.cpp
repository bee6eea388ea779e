/*
 * Lays out rectangles described in JSON and compares their edges on the screen. EdgesOf asks for
 * screenRect at that moment, so a test can change the screen or a field and read the result
 * without a step; the resized() notifications do need one. Unless a test resizes it, the screen is
 * 800 x 600 and a canvas unit is one pixel.
 */
#include "platform/scene/Screen.h"
#include "platform/ui/InterfaceTest.h"
#include "platform/ui/Layout.h"

namespace {

// Left, bottom, right and top, in whole pixels.
using Edges = std::array<int, 4>;

struct PlacementTest : InterfaceTest {
    Edges EdgesOf(std::string_view path) const {
        const ui::Rect rect = canvas->FindChild(path)->Get<ui::RectTransform>()->screenRect();
        // Rounding absorbs float errors, and also the shift of 0.1 that one test makes.
        return {Math::RoundToInt(rect.min.x), Math::RoundToInt(rect.min.y), Math::RoundToInt(rect.max.x),
                Math::RoundToInt(rect.max.y)};
    }

    Ref<SceneObject> canvas;
};

TEST_F(PlacementTest, ARectangleFollowsTheScreensSizeAndOrientation) {
    canvas = SpawnCanvas(R"({"name": "Box", "components": [{"type": "RectTransform", "anchorMin": [1, 1],
        "anchorMax": [1, 1], "pivot": [1, 1], "anchoredPosition": [-10, -20], "sizeDelta": [100, 50],
        "portrait": {"anchoredPosition": [0, -100], "zoom": 2}}]})");
    // The scale is the smaller ratio to 800 x 600: 1920 x 1200 gives min(2.4, 2) = 2, so right is
    // 1920 - 2 * 10 = 1900 and left 1900 - 2 * 100 = 1700. In portrait a width of 450 gives scale
    // 1; zoom doubles the size but not the offset, so top is 800 - 100 = 700 and left 450 - 200 =
    // 250. Half that width halves size and offset alike.
    const std::pair<Vec2, Edges> cases[] = {
        {{800, 600}, {690, 530, 790, 580}},
        {{1920, 1200}, {1700, 1060, 1900, 1160}},
        {{450, 800}, {250, 600, 450, 700}},
        {{225, 800}, {125, 700, 225, 750}},
    };
    for (const auto& [screen, edges] : cases) {
        Screen::current().Resize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        EXPECT_EQ(EdgesOf("Box"), edges) << screen.x << " x " << screen.y;
    }
}

TEST_F(PlacementTest, TheObjectsOwnTransformAppliesAboutThePivotAndLeavesTheAnchorsAlone) {
    canvas = SpawnCanvas(R"({"name": "Needle", "position": [30, 0, 0], "rotation": [0, 0, 90], "scale": [1, 2, 1],
        "components": [{"type": "RectTransform", "pivot": [0.5, 0], "sizeDelta": [10, 100]}], "children": [
        {"name": "Tip", "components": [{"type": "RectTransform", "anchorMin": [0, 0.9], "anchorMax": [1, 1],
                                        "sizeDelta": [0, 0]}]}]})");

    // The pivot, in the middle of the bottom edge, lies at 400 + 30 = 430. Scaled, the needle is
    // 200 long, and a quarter turn counter-clockwise lays it to the left: 430 - 200 = 230.
    EXPECT_EQ(EdgesOf("Needle"), (Edges{230, 295, 430, 305}));
    // The top tenth of the needle, 20 of its 200 pixels, now at the left end.
    EXPECT_EQ(EdgesOf("Needle/Tip"), (Edges{230, 295, 250, 305}));
    EXPECT_EQ(canvas->FindChild("Needle")->Get<ui::RectTransform>()->size(), Vec2(10, 100));
}

TEST_F(PlacementTest, OffsetsAndSizeCanBeSetOnAStretchedRectangleAndAResizeIsAnnouncedOnce) {
    canvas = SpawnCanvas(R"({"name": "Page", "components": [{"type": "RectTransform", "anchorMin": [0, 0],
        "anchorMax": [1, 1], "pivot": [0.25, 1], "sizeDelta": [0, 0]}]})");
    const Ref<ui::RectTransform> page = canvas->FindChild("Page")->Get<ui::RectTransform>();
    int resizes = 0;
    // Changes are gathered until a step, so the two setters below count as one resize.
    page->resized().Add([&] { ++resizes; });

    page->SetOffsetMin({100, 10});
    page->SetOffsetMax({-50, 0});
    EXPECT_EQ(EdgesOf("Page"), (Edges{100, 10, 750, 600}));
    Step(3);
    EXPECT_EQ(resizes, 1);

    // Moves the page without changing its size.
    page->anchoredPosition.x += 0.1f;
    Step();
    EXPECT_EQ(resizes, 1);

    page->SetSize(ui::Axis::Vertical, 200);
    Step(3);
    // The pivot is at the top, so that edge stays at 600 and the bottom rises to 400.
    EXPECT_EQ(EdgesOf("Page"), (Edges{100, 400, 750, 600}));
    EXPECT_EQ(resizes, 2);
}

TEST_F(PlacementTest, ARowSharesItsSpareWidthAndBecomesAColumnInPortrait) {
    canvas = SpawnCanvas(R"({"name": "Row", "components": [
        {"type": "LinearLayout", "spacing": 10, "padding": [40, 0], "portraitAxis": "Vertical"}], "children": [
        {"name": "Fixed", "components": [{"type": "RectTransform"}]},
        {"name": "Off", "active": false, "components": [{"type": "RectTransform"}]},
        {"name": "Loose", "components": [{"type": "RectTransform"}, {"type": "LayoutElement", "ignoreLayout": true}]},
        {"name": "One", "components": [{"type": "RectTransform", "sizeDelta": [0, 20]},
                                       {"type": "LayoutElement", "flexibleWidth": 1}]},
        {"name": "Two", "components": [{"type": "RectTransform", "sizeDelta": [0, 20]},
                                       {"type": "LayoutElement", "flexibleWidth": 2}]}]})");

    // 800 less 2 * 40 of padding, 100 for Fixed and two gaps of 10 leaves 600, shared 1 to 2 as
    // 200 and 400. Off and Loose take neither width nor a gap.
    EXPECT_EQ(EdgesOf("Row/Fixed"), (Edges{40, 250, 140, 350}));
    EXPECT_EQ(EdgesOf("Row/One"), (Edges{150, 290, 350, 310}));
    EXPECT_EQ(EdgesOf("Row/Two"), (Edges{360, 290, 760, 310}));
    EXPECT_EQ(EdgesOf("Row/Loose"), (Edges{350, 250, 450, 350}));

    Screen::current().Resize(450, 800);
    // As a column, 100 + 20 + 20 and two gaps make 160, centred on 400, so the top is 480.
    // Flexible width now fills the cross axis: 450 - 80 = 370.
    EXPECT_EQ(EdgesOf("Row/Fixed"), (Edges{175, 380, 275, 480}));
    EXPECT_EQ(EdgesOf("Row/Two"), (Edges{40, 320, 410, 340}));
}

TEST_F(PlacementTest, AGridWrapsAfterTheCellsThatFitAndSurvivesCellsOfNoSize) {
    canvas = SpawnCanvas(R"({"name": "Grid", "components": [
        {"type": "GridLayout", "cellSize": [260, 100], "spacing": [10, 10], "alignment": [0, 1]}]})");
    const Ref<SceneObject> grid = canvas->FindChild("Grid");
    for (const char* name : {"0", "1", "2", "3"}) SceneObject::Create(name, grid)->Add<ui::RectTransform>();

    // Three cells and two gaps are exactly 800 wide, so the third still fits; the fourth wraps to
    // a top of 600 - 110 = 490.
    EXPECT_EQ(EdgesOf("Grid/2"), (Edges{540, 500, 800, 600}));
    EXPECT_EQ(EdgesOf("Grid/3"), (Edges{0, 390, 260, 490}));

    // A column now takes no width at all, so the number that fit cannot come from a plain
    // division.
    grid->Get<ui::GridLayout>()->cellSize = grid->Get<ui::GridLayout>()->spacing = {0, 0};
    EXPECT_EQ(EdgesOf("Grid/3"), (Edges{0, 600, 0, 600}));
}

}  // namespace
