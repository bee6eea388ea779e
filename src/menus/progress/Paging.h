// For screens that spread a catalogue over copies of one page.
#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/ui/PagedScroll.h"
#include "schema/UsingEngine.h"

namespace Paging {

[[nodiscard]] inline int PageCount(int itemsTotal, int itemsPerPage) {
    if (itemsPerPage <= 0) throw Error("A page needs at least one slot");
    return (itemsTotal + itemsPerPage - 1) / itemsPerPage;
}

// Adds copies of the page until there are that many pages.
inline void Grow(ui::PagedScroll& scroll, Ref<SceneObject> page, int pageCount) {
    while (scroll.pageCount() < pageCount) scroll.AddPage(Instantiate(page, page->parent()));
}

}  // namespace Paging
