/*
 * While it has focus, the field adds each frame's typed bytes to its text, then handles Backspace
 * and Enter, and finally rebuilds what is displayed. The digit filter and the limit act only in
 * that typing step, so a text that is set directly is shown unchanged.
 */
#include "platform/ui/InputField.h"

#include "platform/scene/Input.h"
#include "platform/time/Clock.h"

namespace engine {

namespace ui {
namespace {

constexpr double kBlinkSeconds = 1;

// Continuation bytes in UTF-8 have the form 10xxxxxx; any other byte begins a character.
bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

}  // namespace

bool InputField::isFocused() const { return SelectedObject() == Ref<SceneObject>(object()); }

void InputField::OnDisable() {
    Selectable::OnDisable();
    if (isFocused()) SetSelectedObject(nullptr);
}

void InputField::Update() {
    Selectable::Update();
    if (isFocused()) {
        Type(Input::typedText());
        if (Input::WasKeyPressed(Key::Backspace)) EraseLast();
        if (Input::WasKeyPressed(Key::Enter)) {
            // Focus goes first, so a handler of onSubmit may give it to this field again.
            SetSelectedObject(nullptr);
            onSubmit.Invoke();
        }
    }
    ShowText();
}

void InputField::Type(const std::string& typed) {
    for (const char byte : typed) {
        if (digitsOnly && (byte < '0' || byte > '9')) continue;
        const bool isFull = characterLimit > 0 && std::ranges::count_if(text, StartsCharacter) >= characterLimit;
        // Only a new character is refused. With a limit of 1, the second byte of a two-byte
        // character still gets in, though its first byte already fills the field.
        if (isFull && StartsCharacter(byte)) return;
        text += byte;
    }
}

void InputField::EraseLast() {
    while (!text.empty() && !StartsCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

void InputField::ShowText() {
    display->text = text;
    if (isFocused() && std::fmod(Clock::unscaledTime(), kBlinkSeconds) < kBlinkSeconds / 2) display->text += '|';
    if (placeholder) placeholder->SetActive(text.empty() && !isFocused());
}

}  // namespace ui

}  // namespace engine
