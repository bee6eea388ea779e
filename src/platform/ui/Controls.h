// Button, toggle and slider. Their looks run in real time, so they also answer while the game stands still.
#pragma once

#include "platform/content/CallList.h"
#include "platform/core/Event.h"
#include "platform/ui/Element.h"
#include "platform/ui/Image.h"
#include "platform/ui/Presses.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace ui {

// A widget that takes presses inside its rectangle. It shrinks a little while pressed, and turns grey while its own
// `interactable` is off.
class Selectable : public Element, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable = true;
    float pressedScale = 0.95f;
    Ref<SceneObject> face;  // optional: a child that sinks while pressed, through its local position
    float pressDepth = 4;
    FIELDS(interactable, pressedScale, face, pressDepth)

    // Also asks the canvas groups above.
    bool IsInteractable() const;
    bool isPressed() const { return _isPressed; }
    // The image on the same object, if any.
    Ref<Image> image() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDisable() override;
    void Update() override;
    void Affect(Surroundings& surroundings, const Rect& rect) const override;

protected:
    // Scales and turns the look of the widget about its centre.
    static void Deform(Surroundings& surroundings, const Rect& rect, float scale, float degrees);

private:
    void ShowPress(float amount);

    bool _isPressed = false;
    float _press = 0;  // how far the pressed look has come, 0 to 1
};

// A pulse and a wiggle that call for attention.
struct LoopAnimation {
    bool enabled = false;  // starts by itself whenever the button is enabled
    float scale = 1.08f;
    float angle = 0;   // degrees to either side
    float period = 1;  // real seconds
    FIELDS(enabled, scale, angle, period)
};

class Button : public Selectable, public IPointerClickHandler {
public:
    CallList onClick;  // code binds its handlers with `onClick.Add`
    LoopAnimation normalLoop;
    FIELDS(FieldsOf<Selectable>(*this), onClick, normalLoop)

    // Acts as a click does: nothing unless the button is active and interactable.
    void Click();

    // The loop only changes how the button is drawn; it starts from, and stops at, the button's own place.
    bool isLoopPlaying() const { return _isLoopPlaying; }
    void PlayLoop();
    void StopLoop() { _isLoopPlaying = false; }

    void OnPointerClick(const PointerEvent&) override { Click(); }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Affect(Surroundings& surroundings, const Rect& rect) const override;

private:
    bool _isLoopPlaying = false;
    float _loopTurn = 0;  // fraction of a period
};

class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool isOn = false;           // written directly, it tells nobody
    Ref<SceneObject> checkmark;  // optional: active while on
    FIELDS(FieldsOf<Selectable>(*this), isOn, checkmark)

    Event<bool> valueChanged;

    // Raises `valueChanged` when the value is new.
    void SetIsOn(bool value);

    void OnPointerClick(const PointerEvent& event) override;
    void OnEnable() override { ShowValue(); }
    void LateUpdate() override { ShowValue(); }

private:
    void ShowValue();
};

// Shows a value in a range as the fill of an image. The game only uses it for progress, so it takes no presses.
class Slider : public Element {
public:
    float value = 0;  // written directly, it is not clamped and tells nobody
    float minValue = 0;
    float maxValue = 1;
    Ref<Image> fill;
    FIELDS(value, minValue, maxValue, fill)

    Event<float> valueChanged;

    // Clamps to the range, and raises `valueChanged` when the result is new.
    void SetValue(float newValue);

    void OnEnable() override { ShowValue(); }
    void LateUpdate() override { ShowValue(); }

private:
    void ShowValue();
};

}  // namespace ui

}  // namespace engine
