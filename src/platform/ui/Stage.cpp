/*
 * Places interface objects on the screen. `Arrange` walks down from the outermost canvases and
 * lists each visible object with its rectangle, mapping and clip, in drawing order. `Locate` finds
 * a single object by climbing to the whole screen and placing each ancestor on the way back. Both
 * rely on `Place`, which needs the parent placed and the parent's layout group already arranged.
 */
#include "platform/ui/Stage.h"

#include <tuple>

#include "platform/scene/Screen.h"
#include "platform/ui/Layout.h"

namespace engine {

namespace ui {
namespace {

// Canvas space has its origin in the middle: on a screen of 1920 by 1080 pixels, (0, 0) maps to
// (960, 540).
Placed WholeScreen() {
    const Vec2 pixels = Screen::current().size();
    const float scale = ScaleFactor();
    Placed screen{.rect = {CanvasSize() * -0.5f, CanvasSize() * 0.5f}};
    screen.surroundings = {
        .toScreen = Affine::From(pixels * 0.5f, 0, Vec2(scale)), .clip = {{0, 0}, pixels}, .restScale = scale};
    return screen;
}

// Lays out the object's children, if it has a group for that.
const LayoutGroup* ArrangeChildren(const Placed& placed) {
    if (!placed.object || placed.object->children().empty()) return nullptr;
    const LayoutGroup* group = placed.object->Find<LayoutGroup>().get();
    if (!group || !group->enabled()) return nullptr;
    group->Arrange(placed.rect);
    return group;
}

// A slot from the parent's group overrides anchors and offsets, but pivot and zoom still apply.
// With neither slot nor transform the object fills its parent.
Placed Place(SceneObject& object, const Placed& parent, const LayoutGroup* group) {
    const RectTransform* transform = object.Find<RectTransform>().get();
    const std::optional<Rect> slot = group ? group->SlotOf(object) : std::nullopt;
    const Rect inParent = slot ? *slot : transform ? transform->PlaceIn(parent.rect) : parent.rect;
    const Vec2 pivot = inParent.At(transform ? transform->currentPivot() : Vec2(0.5f));
    const float zoom = transform ? transform->currentZoom() : 1;

    // Seen from straight ahead, so a turn about x or y shows as a flip.
    const Quat& rotation = object.localRotation();
    const Affine local{Vec2(rotation * Math::kRight) * object.localScale().x * zoom,
                       Vec2(rotation * Math::kUp) * object.localScale().y * zoom, pivot + Vec2(object.localPosition())};

    // The rectangle is shifted to have its pivot at the origin, which `local` sends to the pivot's
    // place in the parent. So turning and scaling leave the pivot where it is.
    Placed placed{.object = &object, .rect = inParent.Moved(-pivot), .surroundings = parent.surroundings};
    placed.surroundings.toScreen = placed.pressMap = parent.surroundings.toScreen * local;
    // Takes in the zoom but not the object's own scale, so it stays the same while that scale is
    // animated.
    placed.surroundings.restScale *= zoom;
    return placed;
}

}  // namespace

Stage& Stage::current() { return PerRun<Stage>(); }

// The result views `_placed`, which the next call clears and refills, so it must not be kept
// beyond that.
std::span<const Placed> Stage::Arrange() {
    std::erase_if(_canvases, [](const Ref<Canvas>& canvas) { return !canvas; });
    _placed.clear();
    for (const Ref<Canvas>& canvas : _canvases) {
        SceneObject& object = canvas->object();
        // A nested canvas is reached through the one above it; visiting it here as well would list
        // it twice.
        const bool isNested = object.parent() && object.parent()->FindInParents<Canvas>();
        if (object.activeInHierarchy() && !isNested) Visit(object, LocateParent(object), nullptr);
    }

    // The index settles equal orders by visit: parents before children, earlier siblings before
    // later ones.
    const auto depth = [](const Placed& placed) { return std::tuple(placed.surroundings.order, placed.index); };
    if (!std::ranges::is_sorted(_placed, {}, depth)) std::ranges::sort(_placed, {}, depth);
    return _placed;
}

// Elements affect the surroundings before these are stored and handed down, so their changes reach
// the whole subtree.
void Stage::Visit(SceneObject& object, const Placed& parent, const LayoutGroup* group) {
    Placed placed = Place(object, parent, group);
    for (const auto& behaviour : object.behaviours()) {
        if (const auto* element = Cast<Element>(*behaviour)) {
            element->Affect(placed.surroundings, placed.rect);
        }
    }
    // An empty clip drops the object with all its descendants.
    if (placed.surroundings.clip.empty()) return;
    placed.index = static_cast<int>(_placed.size());
    _placed.push_back(placed);

    const LayoutGroup* ownGroup = ArrangeChildren(placed);
    for (const Ref<SceneObject>& child : object.children()) {
        // Passes the local copy, since a reference into `_placed` could dangle as the list grows.
        // `activeSelf` is enough, because the walk only comes down through active objects.
        if (child->activeSelf()) Visit(*child, placed, ownGroup);
    }
}

// The parent's group is arranged first, as the object's slot depends on it.
Placed Locate(SceneObject& object) {
    const Placed parent = LocateParent(object);
    return Place(object, parent, ArrangeChildren(parent));
}

// The climb ends where neither the parent nor anything above it has an element.
Placed LocateParent(const SceneObject& object) {
    const Ref<SceneObject>& parent = object.parent();
    return parent && parent->FindInParents<Element>() ? Locate(*parent) : WholeScreen();
}

}  // namespace ui

}  // namespace engine
