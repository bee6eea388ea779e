// The window, its OpenGL ES 3 context and its input devices. There is one at a time, and it must outlive all that
// draws.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "backend/Gl.h"

#include "platform/core/Math.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class Window {
public:
    // Only a context, which needs no display: for pictures that are read back.
    struct Offscreen {};

    // Both throw an Error of one line when there is no display or no OpenGL ES 3.
    explicit Window(Offscreen);
    // Opens at the size of the engine's Screen. From then on SIGINT, SIGTERM and SIGHUP (the terminal closed) arrive as
    // a request to close.
    explicit Window(const std::string& title);
    // The same at a size in pixels, touching nothing of the engine, so that another thread may open it.
    Window(const std::string& title, glm::ivec2 size);
    Window(const Window&) = delete;
    ~Window();

    // The context is current on the thread that opened the window. That thread lets it go, and then another may take
    // it.
    void ReleaseContext();
    void TakeContext();

    // Hands what the player did to Input and Engine, and keeps the window and Screen at one size. Call it before a
    // step.
    void PollEvents();
    // Shows a finished frame. It waits for the display where the driver can, so the caller still has to cap the rate.
    void Present(const gl::Target& frame);
    // Copies a frame to where Present puts it, without showing it: the first copy costs the driver far more than the
    // others.
    void Prepare(const gl::Target& frame);

private:
    struct Video {
        // Null leaves the choice of driver to SDL.
        explicit Video(const char* driver);
        Video(const Video&) = delete;
        ~Video();
    };

    void Open(const std::string& title, unsigned flags);
    void Copy(const gl::Target& frame);
    void Handle(const SDL_Event& event);
    void MatchScreen();
    Vec2 ToScreen(int x, int y) const;

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window{nullptr, nullptr};
    std::unique_ptr<void, void (*)(void*)> _context{nullptr, nullptr};
    // Made at the first copy, and gone before the context.
    std::optional<gl::Program> _copy;
    std::optional<gl::VertexArray> _noInputs;
    glm::ivec2 _size{1};  // in pixels, as last agreed with Screen
    bool _takesHangUp = false;
};

}  // namespace engine
