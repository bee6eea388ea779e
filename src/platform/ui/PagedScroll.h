// Pages side by side, of which one is in view: they follow a drag and then snap to a page, in real time.
#pragma once

#include "platform/core/Event.h"
#include "platform/ui/Controls.h"

namespace engine {

namespace ui {

// Its own rectangle is the window onto the pages, and wants a Mask. It is back on the first page whenever it reappears.
class PagedScroll : public Element, public IDragHandler {
public:
    Ref<SceneObject> content;  // its children are the pages, however they got there; each fills the window
    Ref<Image> dot;            // optional: the first page's dot, alone in a row that takes the copies
    Color dotColor{1, 1, 1, 0.35f};
    Color currentDotColor{1, 1, 1, 1};
    Ref<Button> previousButton;  // optional: each is active while there is a page on its side
    Ref<Button> nextButton;
    FIELDS(content, dot, dotColor, currentDotColor, previousButton, nextButton)

    // Always in pairs, even when a drag ends on the page it began on or the view is disabled on the way.
    Event<> pageChangeBegan;
    Event<int> pageChangeEnded;

    // The page in view, or the one that it is snapping to.
    [[nodiscard]] int currentPage() const { return _page; }
    [[nodiscard]] int pageCount() const;

    void AddPage(Ref<SceneObject> page);
    // The page is out of the hierarchy when this returns, and is destroyed.
    void RemoveLastPage();
    // Slides to the nearest page that exists.
    void GoToPage(int page);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnDisable() override;
    void LateUpdate() override;

    [[nodiscard]] int lastPage() const;
    void BeginChange();
    void EndChange();
    void Snap();
    void PlacePages();
    void ShowDots();
    void ShowButtons();

    int _page = 0;
    float _position = 0;  // in pages
    float _dragStart = 0;
    bool _isDragging = false;
    bool _isChanging = false;
};

}  // namespace ui

}  // namespace engine
