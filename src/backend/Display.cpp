#include "backend/Display.h"

#include <chrono>

Display::Display(const std::string& title, glm::ivec2 size) : window(title, size) {
    // The first frame and the first copy to the window each cost the driver tens of milliseconds: better here.
    window.Prepare(drawer.Prepare(size));
    window.ReleaseContext();
}

DisplayOpening::DisplayOpening(std::string title, glm::ivec2 size)
    : _opening(std::async(std::launch::async,
                          [title = std::move(title), size] { return std::make_unique<Display>(title, size); })) {}

// Reached when the game ends before its first frame was drawn, for instance when it cannot start; what kept the display
// from opening then matters no more.
DisplayOpening::~DisplayOpening() {
    if (!_opening.valid()) return;
    try {
        const std::unique_ptr<Display> display = _opening.get();
        display->window.TakeContext();
    } catch (const std::exception&) {
    }
}

Display* DisplayOpening::Ready() {
    if (_display) return _display.get();
    if (_opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
    _display = _opening.get();
    _display->window.TakeContext();
    return _display.get();
}
