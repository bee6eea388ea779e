#include "backend/Display.h"

#include <SDL.h>

#include <utility>

#include "backend/GlDriver.h"
#include "platform/core/Error.h"

namespace engine {

Display::Display(const std::string& title, glm::ivec2 size) : window(title, size) {
    // The first frame and the first copy to the window each cost the driver tens of milliseconds: better here.
    window.Prepare(drawer.Prepare(size));
    window.ReleaseContext();
}

DisplayOpening::DisplayOpening(std::string title, glm::ivec2 size)
    : _title(std::move(title)), _size(size), _driverLoading(&LoadGlDriverAhead) {
    _thread = SDL_CreateThread(&DisplayOpening::Open, "display", this);
    if (!_thread) throw Error(std::string("Cannot open a window: ") + SDL_GetError());
}

int DisplayOpening::Open(void* opening) {
    DisplayOpening& self = *static_cast<DisplayOpening*>(opening);
    try {
        self._opened = std::make_unique<Display>(self._title, self._size);
    } catch (...) {
        self._failure = std::current_exception();
    }
    {
        const std::scoped_lock lock(self._doneLock);
        self._done = true;
    }
    self._doneChanged.notify_all();
    return 0;
}

// Reached with the display still unclaimed when the game ends before its first frame, for instance when it cannot
// start; what kept the display from opening then matters no more.
DisplayOpening::~DisplayOpening() {
    if (_thread) SDL_WaitThread(_thread, nullptr);
    if (!_opened) return;
    try {
        _opened->window.TakeContext();
    } catch (const Error&) {
        // Its objects then go with the context.
    }
}

Display* DisplayOpening::ReadyBy(std::chrono::steady_clock::time_point deadline) {
    if (_display) return _display.get();
    std::unique_lock lock(_doneLock);
    if (!_doneChanged.wait_until(lock, deadline, [this] { return _done; })) return nullptr;
    lock.unlock();
    SDL_WaitThread(std::exchange(_thread, nullptr), nullptr);
    if (_failure) std::rethrow_exception(std::exchange(_failure, nullptr));
    _display = std::move(_opened);
    _display->window.TakeContext();
    return _display.get();
}

}  // namespace engine
