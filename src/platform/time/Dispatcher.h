// Hands work from other threads to the main thread, which runs it at the start of its next frame, in order.
#pragma once

#include <functional>

namespace engine {

namespace Dispatcher {

// From any thread, for as long as the Engine lives.
void Enqueue(std::function<void()> action);

// For the engine.
void RunQueued();

}  // namespace Dispatcher

}  // namespace engine
