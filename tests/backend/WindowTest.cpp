/*
 * Feeds SDL events and process signals to a window without a display and checks what reaches the
 * engine as input, pause or quit. An event takes effect in two stages: PollEvents takes it from
 * SDL, and the engine's next step makes it visible to the checks. Environment variables choose
 * SDL's video driver and are put back afterwards.
 */
#include "backend/Window.h"

#include <SDL.h>

#include <csignal>

#include "platform/scene/Input.h"
#include "platform/scene/Screen.h"
#include "support/EngineTest.h"

namespace {

// Sets or removes a variable of the environment until it goes out of scope.
class Variable {
public:
    Variable(const char* name, const char* value) : _name(name) {
        // Copied, because the text behind getenv may change with the next setenv. A variable that
        // was absent stays an empty optional and is removed again, not set to an empty text.
        if (const char* before = std::getenv(name)) _before = before;
        Set(value);
    }
    ~Variable() { Set(_before ? _before->c_str() : nullptr); }

private:
    void Set(const char* value) const { value ? setenv(_name, value, 1) : unsetenv(_name); }

    const char* _name;
    std::optional<std::string> _before;
};

class WindowTest : public EngineTest {
protected:
    void Send(SDL_Event event) {
        SDL_PushEvent(&event);
        window.PollEvents();
        Step();
    }

    // Has to come before the window, since SDL reads the variable when its video starts.
    const Variable driver{"SDL_VIDEODRIVER", "offscreen"};
    Window window{"Test"};
};

TEST_F(WindowTest, ClicksAndKeysReachTheEngine) {
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .state = SDL_PRESSED}});
    EXPECT_FALSE(Input::wasPointerPressed());
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 10, .y = 0}});
    EXPECT_TRUE(Input::wasPointerPressed());
    // The pointer is at the centre of its pixel, with y counted up from the bottom: in a window
    // 600 high, row 0 gives 600 - 0.5 = 599.5.
    EXPECT_EQ(Input::pointerPosition(), Vec2(10.5f, 599.5f));

    SDL_KeyboardEvent escape{.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = SDLK_ESCAPE}};
    Send({.key = escape});
    EXPECT_TRUE(Input::WasKeyPressed(Key::Escape));
    // A key held down sends further events marked as repeats, and these are not new presses.
    escape.repeat = 1;
    Send({.key = escape});
    EXPECT_FALSE(Input::WasKeyPressed(Key::Escape));
}

TEST_F(WindowTest, LosingFocusPausesAndClosingQuits) {
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    EXPECT_TRUE(engine->isPaused());
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_GAINED}});
    EXPECT_FALSE(engine->isPaused());
    Send({.type = SDL_QUIT});
    EXPECT_TRUE(engine->hasQuit());
}

// A closed terminal would otherwise end the game there and then, and lose what the quit saves.
TEST_F(WindowTest, SignalsToEndTheGameQuitAsClosingDoes) {
    for (const int signal : {SIGTERM, SIGHUP}) {
        // A fresh engine for each signal, or the quit from the first would also satisfy the check
        // for the second.
        Restart();
        std::raise(signal);
        window.PollEvents();
        Step();
        EXPECT_TRUE(engine->hasQuit()) << signal;
    }
}

// Uses the plain EngineTest, because WindowTest would already have opened a window with the
// offscreen driver.
TEST_F(EngineTest, WithoutADisplayNoInvisibleWindowOpens) {
    const Variable driver{"SDL_VIDEODRIVER", nullptr}, x11{"DISPLAY", nullptr}, wayland{"WAYLAND_DISPLAY", nullptr};
    EXPECT_THAT([] { Window window("Test"); }, testing::ThrowsMessage<Error>(testing::HasSubstr("no display")));
}

}  // namespace
