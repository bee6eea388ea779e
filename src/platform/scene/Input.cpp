/*
 * Collects what devices report and shows it to the program one frame at a time. The Push functions
 * fill the coming batch, and BeginFrame makes it the current one, which the queries for presses,
 * releases and text read until the next swap. The pointer's position and hold are worked out from
 * that batch, while held keys change as soon as they are pushed.
 */
#include "platform/scene/Input.h"

#include <vector>

#include "platform/core/PerRun.h"

namespace engine {

namespace {

// What happened during one frame.
struct Happenings {
    std::vector<PointerInput> pointer;
    uint64_t pressedKeys = 0;
    std::string text;
};

struct InputState {
    Happenings now;
    Happenings coming;
    uint64_t heldKeys = 0;
    Vec2 position;
    bool held = false;
};

InputState& inputState() { return PerRun<InputState>(); }

// One bit for each key, so the mask has room for 64: A is bit 0 and Shift, the last, bit 30.
uint64_t Bit(Key key) { return uint64_t{1} << static_cast<int>(key); }

bool Happened(PointerInput::Kind kind) {
    return std::ranges::count(inputState().now.pointer, kind, &PointerInput::kind) > 0;
}

}  // namespace

Vec2 Input::pointerPosition() { return inputState().position; }
bool Input::isPointerHeld() { return inputState().held; }
bool Input::wasPointerPressed() { return Happened(PointerInput::Kind::Down); }
bool Input::wasPointerReleased() { return Happened(PointerInput::Kind::Up); }
std::span<const PointerInput> Input::pointerInputs() { return inputState().now.pointer; }
const std::string& Input::typedText() { return inputState().now.text; }
bool Input::IsKeyHeld(Key key) { return (inputState().heldKeys & Bit(key)) != 0; }
bool Input::WasKeyPressed(Key key) { return (inputState().now.pressedKeys & Bit(key)) != 0; }

void Input::PushPointer(PointerInput::Kind kind, const Vec2& position) {
    inputState().coming.pointer.push_back({kind, position});
}

void Input::PushKey(Key key, bool down) {
    if (down) {
        // Kept apart from heldKeys, so that a key which goes down and up between two frames still
        // counts as pressed.
        inputState().coming.pressedKeys |= Bit(key);
        inputState().heldKeys |= Bit(key);
    } else {
        inputState().heldKeys &= ~Bit(key);
    }
}

void Input::PushText(std::string_view utf8) { inputState().coming.text += utf8; }

void Input::BeginFrame() {
    InputState& input = inputState();
    // The old batch becomes the coming one and must be emptied, or its events would be seen again.
    std::swap(input.now, input.coming);
    input.coming.pointer.clear();
    input.coming.pressedKeys = 0;
    input.coming.text.clear();
    for (const PointerInput& pointer : input.now.pointer) {
        input.position = pointer.position;
        // The last Down or Up decides: after both in one frame the pointer is not held, yet was
        // pressed and released.
        if (pointer.kind != PointerInput::Kind::Move) input.held = pointer.kind == PointerInput::Kind::Down;
    }
}

}  // namespace engine
