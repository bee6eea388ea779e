#include "backend/Window.h"

#include <SDL.h>

#include <csignal>
#include <optional>
#include <string_view>

#include "backend/Gl.h"
#include "backend/GlDriver.h"
#include "backend/Sdl.h"
#include "platform/core/Error.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Input.h"
#include "platform/scene/Screen.h"

namespace engine {

namespace {

constexpr int kSmallestSide = 240;

// The copy reads where it is from the pixel's place and not from an interpolated input: a software renderer compiles
// code of its own for each set of inputs, and the smoothing pass of the scene has none either.
constexpr char kCopyVertex[] = R"(
void main() { gl_Position = vec4(float(gl_VertexID / 2) * 4.0 - 1.0, float(gl_VertexID % 2) * 4.0 - 1.0, 0.0, 1.0); })";

constexpr char kCopyFragment[] = R"(
uniform sampler2D frame;
uniform vec2 size;  // of the viewport
out vec4 pixel;
void main() { pixel = texture(frame, gl_FragCoord.xy / size); })";

[[noreturn]] void Fail(const std::string& what) { throw Error(what + ": " + SDL_GetError()); }

// Left to itself, SDL falls back to a window that nobody can see when it finds no display.
const char* ChooseDisplayDriver() {
    if (SDL_getenv("SDL_VIDEODRIVER") || std::string_view(SDL_GetPlatform()) != "Linux") return nullptr;
    const auto isSet = [](const char* name) { return SDL_getenv(name) && *SDL_getenv(name); };
    if (isSet("DISPLAY")) return isSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
    if (isSet("WAYLAND_DISPLAY")) return "wayland";
    throw Error("Cannot open a window: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
}

const char* ChooseOffscreenDriver() {
    // Nobody polls an offscreen window, so signals must keep their usual effect.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return "offscreen";
}

// SDL turns SIGINT and SIGTERM into a request to close, and a closed terminal should end the game no less gently. Only
// raise() may be called here, and SDL's handler then does the rest.
void HangUpAsTerminate(int) { std::raise(SIGTERM); }

// Unless the game was started to ignore it.
bool TakeHangUp() {
    struct sigaction before {};
    if (sigaction(SIGHUP, nullptr, &before) != 0 || before.sa_handler == SIG_IGN) return false;
    struct sigaction hangUp {};
    hangUp.sa_handler = HangUpAsTerminate;
    sigemptyset(&hangUp.sa_mask);
    return sigaction(SIGHUP, &hangUp, nullptr) == 0;
}

std::optional<Key> ToKey(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + code - SDLK_a);
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_SPACE: return Key::Space;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return Key::Shift;
        default: return std::nullopt;
    }
}

}  // namespace

Window::Video::Video(const char* driver) {
    if (driver) SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
    // The first finger acts as the mouse, and the click that brings the window forward counts.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (StartSdlSubsystem(SDL_INIT_VIDEO) != 0) Fail("Cannot open a window");
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(Offscreen) : _video(ChooseOffscreenDriver()) { Open("", SDL_WINDOW_HIDDEN); }

Window::Window(const std::string& title) : Window(title, Screen::current().size()) { MatchScreen(); }

Window::Window(const std::string& title, glm::ivec2 size) : _video(ChooseDisplayDriver()), _size(size) {
    Open(title, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(_window.get(), kSmallestSide, kSmallestSide);
    SDL_GL_SetSwapInterval(1);
    _takesHangUp = TakeHangUp();
}

Window::~Window() {
    if (_takesHangUp) std::signal(SIGHUP, SIG_DFL);
}

void Window::ReleaseContext() { SDL_GL_MakeCurrent(_window.get(), nullptr); }

void Window::TakeContext() {
    if (SDL_GL_MakeCurrent(_window.get(), _context.get()) != 0) Fail("Cannot draw into the window");
}

void Window::Open(const std::string& title, unsigned flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the window only receives finished frames
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);

    _window = {SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, _size.x, _size.y,
                                SDL_WINDOW_OPENGL | flags),
               SDL_DestroyWindow};
    if (!_window) Fail("Cannot open a window with OpenGL ES 3");
    _context = {SDL_GL_CreateContext(_window.get()), SDL_GL_DeleteContext};
    if (!_context) Fail("Cannot start OpenGL ES 3");
#ifdef __SANITIZE_ADDRESS__
    // Drivers keep a little memory for good. Once they are unloaded nothing points to it, and the leak check would
    // blame us.
    KeepLoadedLibraries();
#endif
}

void Window::PollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    MatchScreen();
}

void Window::Handle(const SDL_Event& event) {
    using Kind = PointerInput::Kind;
    switch (event.type) {
        case SDL_QUIT: Engine::current().Quit(); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Engine::current().SetPaused(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Engine::current().SetPaused(false);
            break;
        case SDL_MOUSEMOTION: Input::PushPointer(Kind::Move, ToScreen(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            Input::PushPointer(event.button.state == SDL_PRESSED ? Kind::Down : Kind::Up,
                               ToScreen(event.button.x, event.button.y));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Of the held keys only Backspace repeats; Escape would walk back through every menu.
            if (const auto key = ToKey(event.key.keysym.sym); key && (!event.key.repeat || key == Key::Backspace)) {
                Input::PushKey(*key, event.key.state == SDL_PRESSED);
            }
            break;
        case SDL_TEXTINPUT: Input::PushText(event.text.text); break;
    }
}

void Window::MatchScreen() {
    Screen& screen = Screen::current();
    if (screen.width != _size.x || screen.height != _size.y)
        SDL_SetWindowSize(_window.get(), screen.width, screen.height);
    glm::ivec2 drawable;
    SDL_GL_GetDrawableSize(_window.get(), &drawable.x, &drawable.y);
    if (drawable.x > 0 && drawable.y > 0) _size = drawable;  // A minimised window may have no size.
    screen.Resize(_size.x, _size.y);
}

// SDL counts points from the top left, which on a dense display are larger than pixels.
Vec2 Window::ToScreen(int x, int y) const {
    glm::ivec2 points;
    SDL_GetWindowSize(_window.get(), &points.x, &points.y);
    return Vec2{x + 0.5f, points.y - y - 0.5f} * Vec2(_size) / Vec2(points);
}

void Window::Present(const gl::Target& frame) {
    Copy(frame);
    SDL_GL_SwapWindow(_window.get());
}

void Window::Prepare(const gl::Target& frame) {
    Copy(frame);
    glFinish();
}

// A draw and not a blit: the software renderer readies its blits so slowly that the first one takes some 40 ms.
void Window::Copy(const gl::Target& frame) {
    if (!_copy) {
        _copy.emplace(kCopyVertex, kCopyFragment);
        _noInputs.emplace();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, _size.x, _size.y);
    _copy->Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, frame.texture());
    glUniform1i(_copy->Uniform("frame"), 0);
    glUniform2f(_copy->Uniform("size"), static_cast<float>(_size.x), static_cast<float>(_size.y));
    glBindVertexArray(_noInputs->id());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

}  // namespace engine
