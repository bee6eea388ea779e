// Work spread over frames, as a coroutine. A routine does nothing until it is started, by the Scheduler or by a
// behaviour, or awaited by another routine:
//
//     Routine Blink(Ref<SceneObject> lamp) {
//         lamp->SetActive(true);
//         co_await Seconds(0.5f);
//         lamp->SetActive(false);
//     }
//
// Take arguments by value, and never make a routine of a lambda that captures: neither lives on past the first wait.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "platform/core/Ref.h"

namespace engine {

namespace detail {
struct Task;
}

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle self) noexcept { return self.promise().caller; }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        detail::Task* task = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    // Awaiting a routine runs it to its end as a part of the awaiting one.
    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller) {
        _handle.promise().task = caller.promise().task;
        _handle.promise().caller = caller;
        return _handle;
    }
    void await_resume() const {
        if (_handle.promise().error) std::rethrow_exception(_handle.promise().error);
    }

private:
    friend detail::Task;
    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

// What a routine awaits. Only the wait for the end of the frame can end in the frame that began it.
struct [[nodiscard]] Wait {
    enum class Kind { Seconds, RealSeconds, NextFrame, EndOfFrame };

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const {}

    Kind kind = Kind::NextFrame;
    float seconds = 0;
};

// Game time, which stands still at time scale 0; on the scheduler's real-time segment, real time.
inline Wait Seconds(float seconds) { return {Wait::Kind::Seconds, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealSeconds, seconds}; }
inline Wait NextFrame() { return {Wait::Kind::NextFrame}; }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }

// A started routine. Dropping the handle leaves it running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<detail::Task> task) : _task(task) {}

    [[nodiscard]] bool isRunning() const;
    // Safe on an empty or finished handle, and from inside the routine, which then ends at its next wait.
    void Stop() const;

private:
    Ref<detail::Task> _task;
};

}  // namespace engine
