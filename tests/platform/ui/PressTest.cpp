/*
 * Sends pointer events to a button and counts its clicks, to settle what turns a press into a
 * click and what prevents it. Point steps the engine after its event, so state can be inspected
 * between press and release. The button spans 350 to 450 across and 250 to 350 up; activating
 * Cover puts an obstacle above it.
 */
#include "platform/time/Clock.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/InterfaceTest.h"
#include "platform/ui/Widgets.h"

using testing::ElementsAre;
using Kind = PointerInput::Kind;

namespace {

const Vec2 kCenter{400, 300};

// Added to the page, the button's parent, to receive drags that start on the button.
struct Swiper : Behaviour, ui::IDragHandler {
    void OnBeginDrag(const ui::PointerEvent&) override { ++begins; }
    void OnDrag(const ui::PointerEvent& event) override { travel += event.delta; }
    void OnEndDrag(const ui::PointerEvent&) override { ++ends; }

    int begins = 0;
    int ends = 0;
    Vec2 travel;
};

// A button of 100 x 100 in the middle of the screen, and a cover over it that starts inactive.
struct PressTest : InterfaceTest {
    // The members below are initialised first, in their order: canvas leads because the others are
    // looked up in it.
    PressTest() {
        button->onClick.Add(nullptr, [this] { ++clicks; });
    }

    bool TapClicks(Vec2 position = kCenter) {
        const int before = clicks;
        Tap(position);
        return clicks > before;
    }

    Ref<SceneObject> canvas = SpawnCanvas(R"(
        {"name": "Page", "components": [{"type": "CanvasGroup"}], "children": [
            {"name": "Button", "components": [{"type": "RectTransform"}, {"type": "Button"}], "children": [
                {"name": "Face", "components": [{"type": "Image"}, {"type": "Text", "text": "Go"}]}]}]},
        {"name": "Cover", "active": false,
         "components": [{"type": "Canvas"}, {"type": "Raycaster"}, {"type": "Image"}]})");
    Ref<SceneObject> page = canvas->FindChild("Page");
    Ref<SceneObject> cover = canvas->FindChild("Cover");
    Ref<ui::Button> button = page->FindChild("Button")->Get<ui::Button>();
    int clicks = 0;
};

TEST_F(PressTest, AClickIsAPressAndAReleaseOnTheSameButtonAlsoWhileTimeStandsStill) {
    Clock::SetTimeScale(0);
    EXPECT_TRUE(TapClicks());
    EXPECT_EQ(ui::SelectedObject().get(), &button->object());
    // One pixel beyond the edge at 450: no click, and a press on nothing clears the selection.
    EXPECT_FALSE(TapClicks({451, 300}));
    EXPECT_FALSE(ui::SelectedObject());
    EXPECT_TRUE(TapClicks({449, 349})) << "the pressed button shrank away from the finger";

    // Pressed inside and released outside, then the reverse: neither is a click, so the count
    // stays at 2.
    Point(Kind::Down, kCenter);
    EXPECT_TRUE(button->isPressed());
    Point(Kind::Up, {0, 0});
    Point(Kind::Down, {0, 0});
    Point(Kind::Up, kCenter);
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(clicks, 2);

    // Four events in one frame are handled one by one, giving two clicks instead of being merged.
    for (Kind kind : {Kind::Down, Kind::Up, Kind::Down, Kind::Up}) Input::PushPointer(kind, kCenter);
    Step();
    EXPECT_EQ(clicks, 4);
}

TEST_F(PressTest, TheTopmostWidgetTakesThePress) {
    cover->SetActive(true);
    EXPECT_FALSE(TapClicks());

    // Each entry opens a way through the cover and closes it again; the tap after closing shows
    // that the next entry starts from a covered button.
    const std::pair<const char*, std::function<void(bool)>> waysThrough[] = {
        {"raycaster off", [&](bool on) { cover->Get<ui::Raycaster>()->SetEnabled(!on); }},
        {"canvas off", [&](bool on) { cover->Get<ui::Canvas>()->SetEnabled(!on); }},
        {"no ray target", [&](bool on) { cover->Get<ui::Image>()->raycastTarget = !on; }},
        {"sorted below", [&](bool on) { cover->Get<ui::Canvas>()->sortingOrder = on ? -1 : 0; }},
        {"scaled to nothing", [&](bool on) { cover->SetLocalScale(Vec3(on ? 0 : 1)); }},
    };
    for (const auto& [name, open] : waysThrough) {
        open(true);
        EXPECT_TRUE(TapClicks()) << name;
        open(false);
        EXPECT_FALSE(TapClicks()) << name;
    }
}

TEST_F(PressTest, GroupsMasksAndTheButtonItselfCanRefuseAClick) {
    const Ref<ui::CanvasGroup> group = page->Get<ui::CanvasGroup>();
    // One flag is cleared at a time and then put back, so each is shown to refuse a click by
    // itself.
    for (bool* allows : {&button->interactable, &group->interactable, &group->blocksRaycasts}) {
        *allows = false;
        EXPECT_FALSE(TapClicks());
        *allows = true;
    }

    page->Add<ui::RectTransform>()->sizeDelta = {20, 20};
    // The page now spans 390 to 410, but a child can be hit outside its parent until a Mask clips
    // it.
    EXPECT_TRUE(TapClicks({430, 300}));
    page->Add<ui::Mask>();
    EXPECT_FALSE(TapClicks({430, 300}));
    EXPECT_TRUE(TapClicks());
}

TEST_F(PressTest, AButtonThatIsCoveredOrDestroyedWhileHeldDoesNotClick) {
    Point(Kind::Down, kCenter);
    cover->SetActive(true);
    // The release lands on the cover, not on the button that was pressed.
    Point(Kind::Up, kCenter);
    cover->SetActive(false);

    Point(Kind::Down, kCenter);
    page->Destroy();
    Step();
    // The pressed button is gone by now, so the release must not depend on it.
    Point(Kind::Up, kCenter);
    EXPECT_EQ(clicks, 0);
}

TEST_F(PressTest, ASwipeThatStartsOnAButtonGoesToThePageAndIsNoClick) {
    const Ref<Swiper> swiper = page->Add<Swiper>();
    Point(Kind::Down, kCenter);
    // A move of 4 pixels still leaves a click; the drag below is recognised somewhere between 4
    // and 20.
    Point(Kind::Move, {404, 300});
    Point(Kind::Up, {404, 300});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(swiper->begins, 0);

    Point(Kind::Down, kCenter);
    Point(Kind::Move, {404, 300});
    Point(Kind::Move, {420, 300});
    EXPECT_FALSE(button->isPressed());
    Point(Kind::Up, {430, 300});
    EXPECT_EQ(clicks, 1);
    // From 400 to 430: this includes the 4 pixels before the drag was recognised and the last 10,
    // which came with the release.
    EXPECT_EQ(swiper->travel, Vec2(30, 0));
    EXPECT_EQ(swiper->begins, 1);
    EXPECT_EQ(swiper->ends, 1);
}

TEST_F(PressTest, APressThatEndsDuringAPauseIsLetGoWithoutAClick) {
    Point(Kind::Down, kCenter);
    engine->SetPaused(true);
    // Arrives while paused. Afterwards the button must not stay stuck down, nor may the release be
    // made up for as a click.
    Point(Kind::Up, kCenter);
    engine->SetPaused(false);
    Step();
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(clicks, 0);
}

TEST_F(PressTest, TheWidgetListTellsWhatCanBeSeenAndClicked) {
    button->rectTransform().anchoredPosition = {0, 100};
    const ui::Widget widget = ui::VisibleWidgets().at(0);
    EXPECT_EQ(widget.name, "Button");
    // The text is that of the child Face.
    EXPECT_EQ(widget.text, "Go");
    // Measured from the top: the button's upper edge is 300 + 100 + 50 = 450 from the bottom, and
    // 600 - 450 = 150.
    EXPECT_EQ(widget.topLeft, Vec2(350, 150));
    EXPECT_TRUE(widget.clickable);

    cover->SetActive(true);
    // The covered button is still listed, and first, because the list runs from bottom to top.
    EXPECT_FALSE(ui::VisibleWidgets().at(0).clickable);
    page->Get<ui::CanvasGroup>()->alpha = 0;
    EXPECT_THAT(ui::VisibleWidgets(), ElementsAre(testing::Field(&ui::Widget::name, "Cover")));
}

TEST_F(PressTest, ToggleAndSliderTellOnlyOfRealChanges) {
    // The bar's image is no ray target, so the tap in the middle reaches the toggle.
    const Ref<SceneObject> form = SpawnCanvas(R"(
        {"name": "Toggle", "components": [{"type": "Toggle", "checkmark": "Check"}], "children": [{"name": "Check"}]},
        {"name": "Bar", "components": [{"type": "Image", "raycastTarget": false},
                                       {"type": "Slider", "minValue": 2, "maxValue": 6, "fill": "."}]})");
    const Ref<ui::Toggle> toggle = form->FindChild("Toggle")->Get<ui::Toggle>();
    const Ref<ui::Slider> slider = form->FindChild("Bar")->Get<ui::Slider>();
    std::vector<float> heard;
    toggle->valueChanged.Add([&](bool isOn) { heard.push_back(isOn); });
    slider->valueChanged.Add([&](float value) { heard.push_back(value); });

    EXPECT_FALSE(toggle->checkmark->activeSelf());
    Tap(kCenter);
    EXPECT_TRUE(toggle->checkmark->activeSelf());
    toggle->SetIsOn(true);
    toggle->SetIsOn(false);
    // 9 is clamped to 6 and heard, 7 is clamped to 6 as well and so changes nothing, and 3 is
    // heard.
    for (float value : {9.f, 7.f, 3.f}) slider->SetValue(value);

    EXPECT_THAT(heard, ElementsAre(1, 0, 6, 3));
    // (3 - 2) / (6 - 2) of the range.
    EXPECT_EQ(slider->fill->fillAmount, 0.25f);
}

}  // namespace
