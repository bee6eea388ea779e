// One line of typed text. It has the keyboard from a press on it until Enter or a press elsewhere.
#pragma once

#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Text.h"

namespace engine {

namespace ui {

class InputField : public Selectable {
public:
    InputField() { pressedScale = 1; }

    std::string text;        // UTF-8
    int characterLimit = 0;  // on typing; 0 for none
    bool digitsOnly = false;
    Ref<Text> display;
    Ref<SceneObject> placeholder;  // optional: active while there is neither text nor focus
    CallList onSubmit;             // Enter
    FIELDS(FieldsOf<Selectable>(*this), text, characterLimit, digitsOnly, display, placeholder, onSubmit)

    [[nodiscard]] bool isFocused() const;

    void OnEnable() override { ShowText(); }
    void OnDisable() override;
    void Update() override;

private:
    void Type(const std::string& typed);
    void EraseLast();
    void ShowText();
};

}  // namespace ui

}  // namespace engine
