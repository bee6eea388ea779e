// The whole road from content to pixels, in both orientations.
#include "backend/FrameDrawer.h"
#include "backend/Window.h"
#include "platform/graphics/Camera.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Widgets.h"
#include "support/EngineTest.h"
#include "support/Pixels.h"

namespace {

class ShowcaseTest : public EngineTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    // Searches only the widgets visible now, and throws with the name so that a missing one is
    // easy to tell in a failed run.
    static ui::Widget Widget(std::string_view name) {
        for (const ui::Widget& widget : ui::VisibleWidgets()) {
            if (widget.name == name) return widget;
        }
        throw Error("No widget " + std::string(name));
    }

    Color32 At(Vec2 pixel) const { return picture.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y)); }

    // The camera counts y upwards from the bottom and the picture downwards from the top: at a
    // height of 600, y = 500 is row 100.
    Color32 AtWorld(Vec3 point) const {
        const Vec3 pixel = Camera::Main()->WorldToScreen(point);
        return At({pixel.x, picture.height - pixel.y});
    }

    // Counts the pixels of the widget's rectangle that are near the colour, within the tolerance
    // of IsAbout. The rectangle has to lie inside the picture.
    int CountIn(const ui::Widget& widget, Color32 color) const {
        const testing::Matcher<Color32> matcher = IsAbout(color);
        int count = 0;
        for (int y = 0; y < widget.size.y; ++y) {
            for (int x = 0; x < widget.size.x; ++x) count += matcher.Matches(At(widget.topLeft + Vec2{x, y}));
        }
        return count;
    }

    const Window window{Window::Offscreen{}};
    FrameDrawer drawer;
    Picture picture;
};

TEST_P(ShowcaseTest, EverythingIsDrawnWhereItBelongs) {
    const auto [width, height] = GetParam();
    // The size is set before the scene loads, and time passes before the one drawing that the
    // checks below read. The helpers take their pixels from that picture, so it must be filled
    // first.
    Screen::current().Resize(width, height);
    ASSERT_TRUE(Scenes::LoadNow("Showcase"));
    StepSeconds(1.1f);
    picture = drawer.Draw().Read();

    EXPECT_THAT(picture.At(0, 0), IsAbout({0x3f, 0x7f, 0xe8, 255})) << "the top of the sky";
    EXPECT_THAT(picture.At(0, height - 1), IsAbout({0xff, 0xe9, 0xf0, 255})) << "the bottom of the sky";

    const Color32 comet = AtWorld({28, 20, 0});
    // Compares channels instead of an exact colour, since only a warm tone against the blue sky
    // matters here.
    EXPECT_GT(comet.r, 2 * comet.b) << "the timeline has landed the comet";
    const Color32 flame = AtWorld({0, 17, 0});
    EXPECT_GT(flame.r, 2 * flame.b) << "the particles";

    const Vec2 icon = Widget("Icon").center();
    EXPECT_GT(At(icon - Vec2{0, 10}).r, 150) << "the upper half of the model's icon";
    EXPECT_LT(At(icon + Vec2{0, 16}).r, 50) << "its lower half";
    EXPECT_GT(At(icon - Vec2{28, 28}).b, 150) << "the sky beside it";

    // The middle of a ring. The three points lie about 95 pixels from it, as sqrt(90 * 90 + 30 *
    // 30) is 94.9, and each must show the colour of its own segment: left, top and right.
    const Vec2 bar = Widget("Perfect").topLeft + 110.f;
    EXPECT_THAT(At(bar + Vec2{-90, -30}), IsAbout({0xff, 0x51, 0x60, 255}));
    EXPECT_THAT(At(bar + Vec2{0, -95}), IsAbout({0x5f, 0xd9, 0x35, 255}));
    EXPECT_THAT(At(bar + Vec2{90, -30}), IsAbout({0xff, 0xc9, 0x28, 255}));

    for (const char* language : {"English", "Russian", "Chinese"}) {
        // A count of white pixels, and below of outline pixels, shows that text was drawn in each
        // script without fixing the shape of its letters.
        EXPECT_GT(CountIn(Widget(language), {255, 255, 255, 255}), 200) << language;
        EXPECT_GT(CountIn(Widget(language), {0x22, 0x1a, 0x4d, 255}), 200) << "the outline of " << language;
    }
    EXPECT_EQ(glGetError(), GL_NO_ERROR);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShowcaseTest, testing::Values(std::pair{800, 600}, std::pair{450, 800}));

}  // namespace
