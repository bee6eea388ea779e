/*
 * Turns presses and values into looks, and reports changes to listeners. Pointer events set a
 * pressed flag, Update eases the press amount back to zero, and Affect reads that amount at
 * drawing time to darken and shrink the widget. Button lays its loop over this, so its overrides
 * call those of Selectable first. Toggle and Slider store a new value and show it before they
 * raise their event.
 */
#include "platform/ui/Controls.h"

#include "platform/time/Clock.h"
#include "platform/ui/Canvas.h"

namespace engine {

namespace ui {
namespace {

// The pressed look comes at once, so that the shortest tap shows, and takes this long to go.
constexpr float kReleaseSeconds = 0.1f;
constexpr float kPressedBrightness = 0.9f;
constexpr float kDisabledBrightness = 0.85f;
constexpr float kDisabledSaturation = 0.1f;

}  // namespace

// Starts at the widget's own object, so a group beside it counts too. One enabled group that is
// not interactable is enough to refuse, whatever the groups further up say.
bool Selectable::IsInteractable() const {
    for (Ref<SceneObject> above = object(); above; above = above->parent()) {
        const Ref<CanvasGroup> group = above->Find<CanvasGroup>();
        if (group && group->enabled() && !group->interactable) return false;
    }
    return interactable;
}

Ref<Image> Selectable::image() const { return object().Find<Image>(); }

void Selectable::OnPointerDown(const PointerEvent&) {
    _isPressed = IsInteractable();
    if (_isPressed) ShowPress(1);
}

void Selectable::OnPointerUp(const PointerEvent&) { _isPressed = false; }

void Selectable::OnDisable() {
    _isPressed = false;
    ShowPress(0);
}

void Selectable::Update() {
    // With frames of 0.02 s each step is 0.2, so a full press fades in five frames.
    if (!_isPressed) ShowPress(Math::MoveTowards(_press, 0, Clock::unscaledDeltaTime() / kReleaseSeconds));
}

void Selectable::Affect(Surroundings& surroundings, const Rect& rect) const {
    if (!interactable) {
        surroundings.brightness *= kDisabledBrightness;
        surroundings.saturation *= kDisabledSaturation;
    }
    if (_press == 0) return;
    surroundings.brightness *= Math::Lerp(1, kPressedBrightness, _press);
    Deform(surroundings, rect, Math::Lerp(1, pressedScale, _press), 0);
}

void Selectable::Deform(Surroundings& surroundings, const Rect& rect, float scale, float degrees) {
    // Read from the right: the centre goes to the origin, the scale and turn apply there, and the
    // centre goes back. Without the outer steps the widget would swing about its pivot.
    surroundings.toScreen =
        surroundings.toScreen * Affine::From(rect.center(), degrees, Vec2(scale)) * Affine{.origin = -rect.center()};
}

void Selectable::ShowPress(float amount) {
    if (amount == _press) return;
    _press = amount;
    if (face) face->SetLocalPosition({0, -pressDepth * amount, 0});
}

void Button::Click() {
    if (isActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

void Button::PlayLoop() {
    _isLoopPlaying = true;
    _loopTurn = 0;
}

void Button::OnEnable() {
    if (normalLoop.enabled) PlayLoop();
}

void Button::OnDisable() {
    Selectable::OnDisable();
    StopLoop();
}

void Button::Update() {
    Selectable::Update();
    // A period of zero would divide by zero; such a loop stands still.
    if (_isLoopPlaying && normalLoop.period > 0) {
        _loopTurn = Math::Repeat(_loopTurn + Clock::unscaledDeltaTime() / normalLoop.period, 1);
    }
}

void Button::Affect(Surroundings& surroundings, const Rect& rect) const {
    Selectable::Affect(surroundings, rect);
    if (!_isLoopPlaying || !interactable || isPressed()) return;
    const float angle = 2 * Math::kPi * _loopTurn;
    // Runs from 0 through 1 at half a turn and back to 0, so the loop starts and ends without a
    // jump. The wiggle goes twice as fast: at 1/8 turn it is about 0.15 of the angle one way, at
    // 3/8 about 0.85 the other way.
    const float swell = (1 - std::cos(angle)) / 2;
    Deform(surroundings, rect, Math::Lerp(1, normalLoop.scale, swell), normalLoop.angle * swell * std::sin(2 * angle));
}

void Toggle::SetIsOn(bool value) {
    if (value == isOn) return;
    isOn = value;
    ShowValue();
    valueChanged.Raise(value);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) SetIsOn(!isOn);
}

void Toggle::ShowValue() {
    // Runs after every frame's updates, so SetActive is called only on a real difference.
    if (checkmark && checkmark->activeSelf() != isOn) checkmark->SetActive(isOn);
}

void Slider::SetValue(float newValue) {
    // Clamping precedes the comparison: at 1 in a range of 0 to 1, setting 3 raises nothing.
    newValue = Math::Clamp(newValue, minValue, maxValue);
    if (newValue == value) return;
    value = newValue;
    ShowValue();
    valueChanged.Raise(newValue);
}

void Slider::ShowValue() {
    if (fill) fill->fillAmount = Math::InverseLerp(minValue, maxValue, value);
}

}  // namespace ui

}  // namespace engine
