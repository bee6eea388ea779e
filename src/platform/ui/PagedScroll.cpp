/*
 * Two values drive everything: _page is the page to end on, and _position is where the view stands
 * now, in fractions of a page. Drags move _position directly, while buttons and GoToPage change
 * only _page and leave LateUpdate to close the distance. LateUpdate then places the pages, dots
 * and buttons from both values. BeginChange and EndChange bracket each such movement.
 */
#include "platform/ui/PagedScroll.h"

#include <utility>

#include "platform/time/Clock.h"

namespace engine {

namespace ui {
namespace {

// In pages.
constexpr float kSwipeLength = 0.12f;  // a drag this long turns the page
constexpr float kOverscroll = 0.15f;   // how far the first and the last page can be pulled out of place
constexpr float kSlowestSnap = 0.4f;   // per second

constexpr float kSnapRate = 14;  // times the remaining way, per second

}  // namespace

int PagedScroll::pageCount() const { return static_cast<int>(content->children().size()); }

// Zero even without pages, so that the clamps to this range stay valid.
int PagedScroll::lastPage() const { return std::max(pageCount() - 1, 0); }

void PagedScroll::AddPage(Ref<SceneObject> page) {
    page->SetParent(content);
    page->SetAsLastSibling();
}

void PagedScroll::RemoveLastPage() {
    if (pageCount() == 0) return;
    const Ref<SceneObject> page = content->children().back();
    page->SetActive(false);
    // Taken out of the parent first, as the check below needs the lower page count.
    page->SetParent(nullptr);
    page->Destroy();
    if (_page > lastPage()) GoToPage(lastPage());
}

void PagedScroll::GoToPage(int page) {
    page = Math::Clamp(page, 0, lastPage());
    if (page == std::exchange(_page, page)) return;
    if (isActiveAndEnabled()) {
        BeginChange();
    } else {
        // Nobody sees a slide while inactive, so the view jumps there and raises no events.
        _position = static_cast<float>(_page);
    }
}

void PagedScroll::OnBeginDrag(const PointerEvent&) {
    _isDragging = true;
    // A drag can catch the view in the middle of a snap. It goes on from there, and BeginChange
    // does not raise its event a second time.
    _dragStart = _position;
    BeginChange();
}

void PagedScroll::OnDrag(const PointerEvent& event) {
    const float width = rectTransform().screenRect().width();
    if (!_isDragging || width <= 0) return;
    // Dragging left moves towards later pages: 100 to the left in a window 400 wide takes 1 to
    // 1.25.
    const float pulled = _dragStart - (event.position.x - event.pressPosition.x) / width;
    const float inside = Math::Clamp(pulled, 0.f, static_cast<float>(lastPage()));
    // Past the ends the pull meets growing resistance: half a page too far shows as 0.15 *
    // tanh(1), about 0.11, and it never exceeds kOverscroll.
    _position = inside + kOverscroll * std::tanh(2 * (pulled - inside));
}

void PagedScroll::OnEndDrag(const PointerEvent&) {
    if (!std::exchange(_isDragging, false)) return;
    const float swipe = _position - _dragStart;
    const int nearest = Math::RoundToInt(_position);
    // From page 1, a drag to 1.2 still rounds to 1 but is long enough to turn to page 2. A drag to
    // 1.6 rounds to 2 by itself and must not be turned once more.
    const bool isShortSwipe = nearest == _page && std::abs(swipe) >= kSwipeLength;
    _page = Math::Clamp(isShortSwipe ? _page + (swipe > 0 ? 1 : -1) : nearest, 0, lastPage());
}

void PagedScroll::OnCreate() {
    if (previousButton) previousButton->onClick.Add(this, [this] { GoToPage(_page - 1); });
    if (nextButton) nextButton->onClick.Add(this, [this] { GoToPage(_page + 1); });
}

void PagedScroll::OnDisable() {
    _isDragging = false;
    _page = 0;
    _position = 0;
    // Comes last, so that listeners are told of page 0, where the view now is.
    EndChange();
}

void PagedScroll::LateUpdate() {
    if (_isChanging && !_isDragging) Snap();
    PlacePages();
    if (dot) ShowDots();
    ShowButtons();
}

void PagedScroll::BeginChange() {
    if (!std::exchange(_isChanging, true)) pageChangeBegan.RaiseGuarded();
}

void PagedScroll::EndChange() {
    if (std::exchange(_isChanging, false)) pageChangeEnded.RaiseGuarded(_page);
}

void PagedScroll::Snap() {
    const float goal = static_cast<float>(_page);
    // With half a page left the speed is 7 pages per second. At 0.01 it would be 0.14, and the
    // minimum keeps the end from dragging on.
    const float speed = std::max(std::abs(goal - _position) * kSnapRate, kSlowestSnap);
    _position = Math::MoveTowards(_position, goal, speed * Clock::unscaledDeltaTime());
    // The exact comparison works because MoveTowards stops on the goal and does not pass it.
    if (_position == goal) EndChange();
}

void PagedScroll::PlacePages() {
    const float width = rectTransform().size().x;
    for (int i = 0; i < pageCount(); ++i) {
        SceneObject& page = *content->children()[i];
        const Vec3 place{(static_cast<float>(i) - _position) * width, 0, 0};
        if (page.localPosition() != place) page.SetLocalPosition(place);
    }
}

void PagedScroll::ShowDots() {
    const Ref<SceneObject> row = dot->object().parent();
    // A single page needs no dots. Surplus ones are switched off below and kept for when pages are
    // added.
    const int wanted = pageCount() > 1 ? pageCount() : 0;
    while (std::ssize(row->children()) < wanted) Instantiate(dot, row);

    // Follows the position and not _page, so the lit dot changes halfway through a drag.
    const int lit = Math::RoundToInt(_position);
    for (int i = 0; i < std::ssize(row->children()); ++i) {
        SceneObject& each = *row->children()[i];
        each.SetActive(i < wanted);
        each.Get<Image>()->color = i == lit ? currentDotColor : dotColor;
    }
}

void PagedScroll::ShowButtons() {
    if (previousButton) previousButton->object().SetActive(_page > 0);
    if (nextButton) nextButton->object().SetActive(_page < lastPage());
}

}  // namespace ui

}  // namespace engine
