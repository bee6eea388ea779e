/*
 * Arrange turns the active children into slots with a wanted size, and the concrete layout's Place
 * then gives every slot its rectangle. The slots stay until the next Arrange, and SlotOf answers
 * from them, so it is only as fresh as that call. Children are placed in sibling order.
 */
#include "platform/ui/Layout.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Text.h"

namespace engine {

namespace ui {

void LayoutGroup::Arrange(const Rect& rect) const {
    _slots.clear();
    for (const Ref<SceneObject>& child : object().children()) {
        if (!child->activeSelf()) continue;
        Slot slot{.child = child.get()};
        if (const Ref<RectTransform> transform = child->Find<RectTransform>()) {
            slot.size = glm::max(transform->currentSizeDelta(), Vec2(0));
        }
        if (const Ref<LayoutElement> element = child->Find<LayoutElement>(); element && element->enabled()) {
            if (element->ignoreLayout) continue;
            slot.flexible = glm::max(Vec2(element->flexibleWidth, element->flexibleHeight), Vec2(0));
            if (const Ref<Text> text = element->fitText ? child->Find<Text>() : nullptr) {
                slot.size.x = text->NaturalWidth();
                slot.shrinks = true;
            }
        }
        _slots.push_back(slot);
    }
    // Place relies on at least one slot: the row counts the gaps as size() - 1, and the grid
    // clamps its columns between 1 and the number of slots.
    if (!_slots.empty()) Place(_slots, {rect.min + padding, rect.max - padding});
}

std::optional<Rect> LayoutGroup::SlotOf(const SceneObject& child) const {
    const auto slot = std::ranges::find(_slots, &child, &Slot::child);
    return slot == _slots.end() ? std::nullopt : std::optional(slot->rect);
}

void LinearLayout::Place(std::vector<Slot>& slots, const Rect& area) const {
    const Axis direction = Screen::current().isPortrait() ? portraitAxis.value_or(axis) : axis;
    const bool isRow = direction == Axis::Horizontal;
    const int along = isRow ? 0 : 1;
    const int across = 1 - along;

    // An area 300 wide with three children of 80 and a spacing of 10 has 300 - 20 - 240 = 40 to
    // spare. The result is negative when the children do not fit.
    float spare = area.size()[along] - spacing * static_cast<float>(slots.size() - 1);
    for (const Slot& slot : slots) spare -= slot.size[along];

    // Spare room goes to the flexible children; a lack of it is taken from the texts.
    const auto weight = [&, isTight = spare < 0](const Slot& slot) {
        return !isTight ? slot.flexible[along] : isRow && slot.shrinks ? slot.size.x : 0;
    };
    float weights = 0;
    for (const Slot& slot : slots) weights += weight(slot);
    // A spare 40 over weights 1 and 3 adds 10 and 30. A lack of 40 over texts 100 and 300 wide
    // gives a share of -0.1 and leaves them 90 and 270.
    const float share = weights > 0 ? spare / weights : 0;
    // Room that was shared out must not shift the children as well. Without weights it stays, and
    // the alignment decides on which side the gap or the overflow falls.
    if (weights > 0) spare = 0;

    // Y points up, so a column starts at its upper edge and works downwards.
    float edge = isRow ? area.min.x + spare * alignment.x : area.max.y - spare * (1 - alignment.y);
    for (Slot& slot : slots) {
        Vec2 size = slot.size;
        // The lack can be greater than all the texts together, hence the floor at zero.
        size[along] = std::max(size[along] + share * weight(slot), 0.0f);
        if (slot.flexible[across] > 0) size[across] = area.size()[across];

        Vec2 corner = area.min + (area.size() - size) * alignment;
        corner[along] = isRow ? edge : edge - size.y;
        slot.rect = {corner, corner + size};
        edge += (isRow ? 1 : -1) * (size[along] + spacing);
    }
}

void GridLayout::Place(std::vector<Slot>& slots, const Rect& area) const {
    const int count = static_cast<int>(slots.size());
    const Vec2 step = cellSize + spacing;
    // The small allowance lets cells that were sized to fit exactly do so.
    const int fitting = Math::FloorToInt((area.width() + spacing.x) / step.x + 0.001f);
    // A width of 320 with cells of 100 and a spacing of 10 fits 330 / 110 = 3, as the last cell
    // needs no gap after it. Even an area too narrow for one cell gets one column.
    const int perRow = std::clamp(columns > 0 ? columns : fitting, 1, count);
    const int rows = (count + perRow - 1) / perRow;

    const Vec2 block = step * Vec2(perRow, rows) - spacing;
    const Vec2 lowerLeft = area.min + (area.size() - block) * alignment;
    for (int i = 0; i < count; ++i) {
        // Row 0 is the top one, so it has the greatest y: with 7 cells in 3 columns there are 3
        // rows, and cell 0 lies two steps up.
        const Vec2 corner = lowerLeft + step * Vec2(i % perRow, rows - 1 - i / perRow);
        slots[i].rect = {corner, corner + cellSize};
    }
}

}  // namespace ui

}  // namespace engine
