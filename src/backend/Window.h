// The window, its OpenGL ES 3 context and its input devices. There is one at a time, and it must outlive all that
// draws.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Math.h"

struct SDL_Window;
union SDL_Event;
namespace gl {
class Target;
}

class Window {
public:
    // Only a context, which needs no display: for pictures that are read back.
    struct Offscreen {};

    // Both throw an Error of one line when there is no display or no OpenGL ES 3.
    explicit Window(Offscreen);
    // Opens at the size of the engine's Screen. From then on SIGINT and SIGTERM arrive as a request to close.
    explicit Window(const std::string& title);

    // Hands what the player did to Input and Engine, and keeps the window and Screen at one size. Call it before a
    // step.
    void PollEvents();
    // Shows a finished frame. It waits for the display where the driver can, so the caller still has to cap the rate.
    void Present(const gl::Target& frame);

private:
    struct Video {
        // Null leaves the choice of driver to SDL.
        explicit Video(const char* driver);
        Video(const Video&) = delete;
        ~Video();
    };

    void Open(const std::string& title, unsigned flags);
    void Handle(const SDL_Event& event);
    void MatchScreen();
    Vec2 ToScreen(int x, int y) const;

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window{nullptr, nullptr};
    std::unique_ptr<void, void (*)(void*)> _context{nullptr, nullptr};
    glm::ivec2 _size{1};  // in pixels, as last agreed with Screen
};
