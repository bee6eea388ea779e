// The window and what draws the engine's frames into it. Opening them is a good part of the launch, most of it the
// driver's own loading, so they open on a thread of their own while the game loads and takes its first steps.
#pragma once

#include <chrono>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "backend/FrameDrawer.h"
#include "backend/Window.h"

struct SDL_Thread;

namespace engine {

struct Display {
    // The size is in pixels. Touches nothing of the engine.
    Display(const std::string& title, glm::ivec2 size);

    Window window;
    FrameDrawer drawer;
};

class DisplayOpening {
public:
    DisplayOpening(std::string title, glm::ivec2 size);
    DisplayOpening(const DisplayOpening&) = delete;
    ~DisplayOpening();

    // Waits until the display is open or the deadline has come, whichever is first. Null until the display is open;
    // from then on that display, with its context current on the calling thread. Throws what kept it from opening.
    Display* ReadyBy(std::chrono::steady_clock::time_point deadline);

private:
    static int Open(void* opening);

    std::string _title;
    glm::ivec2 _size;
    std::jthread _driverLoading;
    // Written by the thread before it says it is done.
    std::unique_ptr<Display> _opened;
    std::exception_ptr _failure;
    std::mutex _doneLock;
    std::condition_variable _doneChanged;
    bool _done = false;
    // One of SDL's own, since SDL frees what it keeps for a thread only when one of its threads ends.
    SDL_Thread* _thread = nullptr;
    std::unique_ptr<Display> _display;
};

}  // namespace engine
