// The pointer (mouse and touch alike) and the keyboard. What a device reports becomes visible with the next frame.
// Positions are pixels from the bottom left of the screen.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/core/Math.h"

namespace engine {

enum class Key {
    // clang-format off
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    // clang-format on
    Escape,
    Enter,
    Backspace,
    Space,
    Shift,
};

struct PointerInput {
    enum class Kind { Down, Move, Up };
    Kind kind = Kind::Move;
    Vec2 position;
};

namespace Input {

[[nodiscard]] Vec2 pointerPosition();
[[nodiscard]] bool isPointerHeld();
// In this frame.
[[nodiscard]] bool wasPointerPressed();
[[nodiscard]] bool wasPointerReleased();
[[nodiscard]] std::span<const PointerInput> pointerInputs();
[[nodiscard]] const std::string& typedText();

[[nodiscard]] bool IsKeyHeld(Key key);
[[nodiscard]] bool WasKeyPressed(Key key);

// For devices.
void PushPointer(PointerInput::Kind kind, const Vec2& position);
void PushKey(Key key, bool down);
void PushText(std::string_view utf8);

// For the engine.
void BeginFrame();

}  // namespace Input

}  // namespace engine
