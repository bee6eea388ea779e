/*
 * Swipes, clicks and edits a set of pages and checks that a change is reported as one "began" and
 * one "ended" with the final page. Game time is stopped by the fixture, so the snapping has to run
 * on real time. The loaded content starts with three pages, on page 0.
 */
#include "platform/time/Clock.h"
#include "platform/ui/InterfaceTest.h"
#include "platform/ui/PagedScroll.h"

using testing::ElementsAre;

namespace {

struct PagedScrollTest : InterfaceTest {
    PagedScrollTest() {
        paged = Instantiate(Content::Load<SceneObject>("navigation/Pages"))->FindInChildren<ui::PagedScroll>();
        paged->pageChangeBegan.Add([this] { events.push_back("began"); });
        paged->pageChangeEnded.Add([this](int page) { events.push_back("ended " + std::to_string(page)); });
        Clock::SetTimeScale(0);
        Step();
    }
    // Members are destroyed before the base class, and a change cut short by deactivation still
    // reports its end. Without this, teardown could append to an events vector that is gone.
    ~PagedScrollTest() override { paged->pageChangeEnded.Clear(); }

    // From the button in the middle of the page.
    void Swipe(float pixels) {
        Point(PointerInput::Kind::Down, {400, 322});
        Point(PointerInput::Kind::Move, {400 + pixels, 322});
        Point(PointerInput::Kind::Up, {400 + pixels, 322});
    }
    size_t CountDots() const { return paged->dot->object().parent()->FindAllInChildren<ui::Image>().size(); }

    Ref<ui::PagedScroll> paged;
    std::vector<std::string> events;
};

TEST_F(PagedScrollTest, ADragSnapsToAPageAndIsReportedAsAPair) {
    // Each swipe starts from the page the last one left. 300 finds no page before the first, -40
    // is too short, and the second -700 finds none after the last; these still give a full pair.
    const struct {
        float pixels;
        int page;
    } swipes[] = {{300, 0}, {-40, 0}, {-150, 1}, {-700, 2}, {-700, 2}, {150, 1}};
    for (const auto& [pixels, page] : swipes) {
        SCOPED_TRACE(pixels);
        Swipe(pixels);
        StepSeconds(1);
        EXPECT_THAT(std::exchange(events, {}), ElementsAre("began", "ended " + std::to_string(page)));
        EXPECT_EQ(paged->content->children()[page]->localPosition().x, 0);
    }
}

TEST_F(PagedScrollTest, AnInterruptedChangeStillEndsOnceAndReopensOnTheFirstPage) {
    Swipe(-300);
    Click("Page_Next");
    // currentPage runs ahead of the animation: the swipe made it 1 and the click 2, though nothing
    // has come to rest.
    EXPECT_EQ(paged->currentPage(), 2);
    paged->object().SetActive(false);
    paged->object().SetActive(true);
    StepSeconds(1);
    // The click joined the change already under way, so there is no second "began".
    EXPECT_THAT(events, ElementsAre("began", "ended 0"));
    EXPECT_EQ(paged->currentPage(), 0);
}

TEST_F(PagedScrollTest, PagesComeAndGoAtOnceAndTheDotsFollow) {
    paged->AddPage(Instantiate(paged->content->children()[0]));
    // Past the end, so the last of the four pages, index 3, is taken.
    paged->GoToPage(9);
    StepSeconds(1);
    EXPECT_EQ(paged->currentPage(), 3);
    EXPECT_EQ(CountDots(), 4u);

    // Both removals hit the current page, first 3 and then 2, but with no step between them they
    // make a single change to 1.
    paged->RemoveLastPage();
    paged->RemoveLastPage();
    EXPECT_EQ(paged->pageCount(), 2);
    EXPECT_EQ(paged->currentPage(), 1);
    StepSeconds(1);
    EXPECT_EQ(CountDots(), 2u);
    EXPECT_THAT(events, ElementsAre("began", "ended 3", "began", "ended 1"));
}

}  // namespace
