/*
 * Collects actions under a mutex and runs them in a batch on the thread that calls RunQueued.
 */
#include "platform/time/Dispatcher.h"

#include <mutex>
#include <vector>

#include "platform/core/Error.h"
#include "platform/core/PerRun.h"

namespace engine {

namespace {

struct ActionQueue {
    std::mutex mutex;
    std::vector<std::function<void()>> actions;
};

}  // namespace

void Dispatcher::Enqueue(std::function<void()> action) {
    ActionQueue& queue = PerRun<ActionQueue>();
    const std::lock_guard lock(queue.mutex);
    queue.actions.push_back(std::move(action));
}

void Dispatcher::RunQueued() {
    ActionQueue& queue = PerRun<ActionQueue>();
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock(queue.mutex);
        // The actions run after the lock is released, so one may call Enqueue without deadlock;
        // what it adds waits for the next RunQueued.
        due.swap(queue.actions);
    }
    for (const auto& action : due) Guarded(nullptr, action);
}

}  // namespace engine
