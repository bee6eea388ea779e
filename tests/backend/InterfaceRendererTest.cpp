/*
 * Draws small widget trees into an offscreen window and checks the pixels that are read back. Most
 * tests go through Show, which builds an object from JSON, hides the one before it and returns the
 * frame; they then probe single pixels or count a colour. Others load the gallery, to check its
 * widgets or the room in the glyph atlas. Pixels are counted from the top left, with y growing
 * downwards, on a screen of 800 x 600 unless a test resizes it.
 */
#include <fmt/core.h>

#include <ranges>

#include "backend/FrameDrawer.h"
#include "backend/Window.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"
#include "support/EngineTest.h"
#include "support/Pixels.h"

namespace {

constexpr Color32 kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255}, kRed{255, 0, 0, 255};

// Counts exact matches only, so blended pixels at the edge of a shape or letter are left out.
int Count(const Picture& picture, Color32 color) { return static_cast<int>(std::ranges::count(picture.pixels, color)); }

class InterfaceRendererTest : public EngineTest {
protected:
    // Shows an object of 200 x 200 in the middle of a black screen, from (300, 200) to (500, 400), in place of the
    // last.
    Picture Show(std::string_view components, std::string_view children = "") {
        // The last object is switched off but not destroyed; left active, it would be drawn into
        // the new picture as well.
        if (shown) shown->SetActive(false);
        // Doubled braces are how fmt writes a single one. Both arguments are pasted into JSON
        // arrays, so each may hold several objects separated by commas, and an empty children text
        // gives an empty array.
        shown = Spawn(fmt::format(R"({{"name": "Widget", "children": [{}], "components": [{{"type": "Canvas"}},
                                      {{"type": "RectTransform", "sizeDelta": [200, 200]}}, {}]}})",
                                  children, components));
        return drawer.Draw().Read();
    }

    // Declared ahead of the drawer, so that it is built before it and destroyed after it.
    const Window window{Window::Offscreen{}};
    FrameDrawer drawer;
    Ref<SceneObject> shown;
};

// Probes sit on both sides of an edge. The plain image covers x from 300 to 499, so 299 is black
// and 300 white. A fill of 0.25 covers 200 * 0.25 = 50 columns, the last at 349; the vertical one
// rises from the bottom and so begins at y 350. With a corner radius of 40 the corner's centre is
// (340, 240), and (305, 205) lies about 49 away, outside the shape. A border of 4 takes x from 300
// to 303.
TEST_F(InterfaceRendererTest, ShapesCoverWhatTheirFieldsSay) {
    struct Probe {
        int x, y;
        Color32 color;
    };
    // Angles run clockwise. A radial fill starts at the top: 0.3 of a turn is 108 degrees, so
    // (490, 310), at about 96, is lit and (450, 350), at 135, is not. An arc starts at the left,
    // so a quarter covers the upper left, and a rotation of 90 moves it to the upper right. With
    // padding 10 and thickness 20 the ring lies between 70 and 90 from the centre: 80 is lit, 65
    // and 95 are not.
    const std::pair<const char*, std::vector<Probe>> cases[] = {
        {R"({"type": "Image"})", {{299, 300, kBlack}, {300, 200, kWhite}, {499, 399, kWhite}, {400, 400, kBlack}}},
        {R"({"type": "Image", "cornerRadius": 40, "borderWidth": 4, "borderColor": "#ff0000"})",
         {{305, 205, kBlack}, {303, 300, kRed}, {304, 300, kWhite}}},
        {R"({"type": "Image", "gradientBottom": "#ff0000"})", {{400, 200, kWhite}, {400, 399, kRed}}},
        {R"({"type": "Image", "fillAmount": 0.25})", {{349, 300, kWhite}, {350, 300, kBlack}}},
        {R"({"type": "Image", "fillAmount": 0.25, "fillMethod": "Vertical"})",
         {{400, 350, kWhite}, {400, 349, kBlack}}},
        {R"({"type": "Image", "fillAmount": 0.3, "fillMethod": "Radial"})",
         {{497, 202, kWhite}, {490, 310, kWhite}, {450, 350, kBlack}, {390, 250, kBlack}}},
        {R"({"type": "CircleArc", "Arc": 0.25, "Thickness": 20, "Padding": 10})",
         {{320, 295, kWhite}, {395, 220, kWhite}, {320, 305, kBlack}, {305, 295, kBlack}, {335, 295, kBlack}}},
        {R"({"type": "CircleArc", "Arc": 0.25, "ArcRotation": 90, "Thickness": 20})",
         {{405, 210, kWhite}, {490, 295, kWhite}, {395, 210, kBlack}, {490, 305, kBlack}}},
        {R"({"type": "Image", "cornerRadius": 100, "fillAmount": 0.1})", {{310, 300, kWhite}, {310, 220, kBlack}}},
        {R"({"type": "Image", "sprite": {"type": "IconSprite", "icon": "leaderboard", "weight": 0.04}})",
         {{312, 330, kWhite}, {340, 330, kWhite}, {400, 220, kWhite}, {304, 330, kBlack}}},
        {R"({"type": "CanvasGroup", "alpha": 0.5}, {"type": "Image"})", {{400, 300, {128, 128, 128, 255}}}},
        {R"({"type": "Image", "color": "#ff0000", "sprite": {"type": "IconSprite", "icon": "stop"}})",
         {{352, 252, kRed}, {447, 347, kRed}, {347, 300, kBlack}, {400, 352, kBlack}}},
    };
    for (const auto& [components, probes] : cases) {
        const Picture picture = Show(components);
        for (const auto& [x, y, color] : probes) {
            // Half of 255 is 127.5, which no pixel can hold, so colours are compared with IsAbout
            // instead of for equality.
            EXPECT_THAT(picture.At(x, y), IsAbout(color)) << components << " at " << x << ", " << y;
        }
    }
}

// Raised is moved 150 to the right and reaches from 450 to 650, of which the mask leaves the 50
// columns up to 500. Later fills the whole mask, but Raised keeps its columns through its higher
// sorting order, although it comes first among the children. That leaves 150 white columns.
TEST_F(InterfaceRendererTest, AMaskCutsItsChildrenAndAHigherOrderLiesOnTop) {
    const Picture picture = Show(R"({"type": "Mask"})", R"(
        {"name": "Raised", "position": [150, 0, 0],
         "components": [{"type": "Canvas", "sortingOrder": 1}, {"type": "Image", "color": "#ff0000"}]},
        {"name": "Later", "components": [{"type": "Image"}]})");
    EXPECT_EQ(Count(picture, kRed), 50 * 200);
    EXPECT_EQ(Count(picture, kWhite), 150 * 200);
}

TEST_F(InterfaceRendererTest, EachScriptHasItsOwnGlyphsAndOutlinesSurroundThem) {
    const auto text = [](const char* letter) {
        return fmt::format(R"({{"type": "Text", "text": "{}", "fontSize": 100}})", letter);
    };
    // A private use character, drawn to learn what a character without a glyph looks like. A
    // letter that gave the same picture would have no glyph of its own.
    const Picture missing = Show(text("\U0010FFFD"));
    for (const char* letter : {"A", "Я", "关"}) {
        const Picture plain = Show(text(letter));
        EXPECT_GT(Count(plain, kWhite), 500) << letter;
        EXPECT_FALSE(plain.pixels == missing.pixels) << letter;
        for (const char* outline : {"Outline", "SmoothOutline"}) {
            const Picture outlined = Show(fmt::format(
                R"({}, {{"type": "{}", "effectColor": "#ff0000", "effectDistance": [3, 3]}})", text(letter), outline));
            EXPECT_GT(Count(outlined, kRed), 400) << letter << outline;
            // The outline must lie behind the letter: if it covered part of it, fewer white pixels
            // would remain than without it.
            EXPECT_GE(Count(outlined, kWhite), Count(plain, kWhite)) << letter << outline;
        }
    }
}

TEST_F(InterfaceRendererTest, TextStillShowsAfterMoreGlyphsThanTheAtlasHolds) {
    // Without shrinking, the text keeps the size that is set below, so each new size really calls
    // for larger glyphs.
    Show(R"({"type": "Text", "text": "国圆园图", "shrinkToFit": false})");
    // Sizes 180 to 229 with four characters ask for 200 different large glyphs in one drawer.
    for (float size = 180; size < 230; ++size) {
        shown->Get<ui::Text>()->fontSize = size;
        const Picture picture = drawer.Draw().Read();
        const auto isLit = [&](int x) { return picture.At(x, 300).r > 0; };
        // Each character has about 200 of the 800 columns. Looking only at the middle 80 of them,
        // on the row y = 300, keeps a neighbour from passing for a character that is gone.
        for (int left : {0, 200, 400, 600}) {
            ASSERT_TRUE(std::ranges::any_of(std::views::iota(left + 60, left + 140), isLit)) << size << " " << left;
        }
    }
}

TEST_F(InterfaceRendererTest, AllGlyphsOfABusyScreenFitTheAtlasInAnyWindowAlsoWhileItPopsUp) {
    const Ref<SceneObject> gallery = Instantiate(Content::Load<SceneObject>("interface/Gallery"));
    GlyphAtlas atlas;
    ui::Drawing drawing;
    for (const auto& [width, height] : {std::pair{1, 1}, {4096, 240}, {3840, 2160}, {5120, 2880}, {7680, 4320}}) {
        for (const float scale : {1.f, 0.9f}) {
            Screen::current().Resize(width, height);
            gallery->SetLocalScale(Vec3(scale));
            // Each of the ten pairs of window and scale starts with an empty atlas, so the test
            // asks whether one screen fits, not all of them together.
            atlas.Clear();
            ui::Draw(drawing, atlas);
            EXPECT_FALSE(atlas.isFull()) << width << " x " << height << " at " << scale;
        }
    }
}

TEST_F(InterfaceRendererTest, AnUnknownIconIsReportedOnce) {
    const Picture picture = Show(R"({"type": "Image", "sprite": {"type": "IconSprite", "icon": "no_such_icon"}})");
    // A second frame with the same icon; reporting it per frame would give two errors, and
    // ElementsAre below accepts exactly one.
    drawer.Draw();
    EXPECT_EQ(Count(picture, kBlack), 800 * 600);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no_such_icon")));
}

TEST_F(InterfaceRendererTest, TheGalleryShowsItsModelAndItsButtonsCanBeReachedInBothOrientations) {
    Instantiate(Content::Load<SceneObject>("interface/Gallery"));
    for (const auto& [width, height] : {std::pair{800, 600}, {450, 800}}) {
        Screen::current().Resize(width, height);
        Step();
        const Picture picture = drawer.Draw().Read();
        std::vector<std::string> clickable;
        for (const ui::Widget& widget : ui::VisibleWidgets()) {
            if (widget.clickable) clickable.push_back(widget.name);
            if (widget.name != "Model") continue;
            const Color32 pixel = picture.At(static_cast<int>(widget.center().x), static_cast<int>(widget.center().y));
            EXPECT_GT(pixel.r, pixel.b) << "an orange crate on a blue card";
        }
        // ElementsAre compares the order as well as the names, so moving a button within the
        // gallery can call for a change here.
        EXPECT_THAT(clickable, testing::ElementsAre("Chosen", "Accept", "Buy", "Back", "Start", "Revive", "Refuse",
                                                    "Settings", "Shop", "Trophies", "Sound"));
    }
}

}  // namespace
