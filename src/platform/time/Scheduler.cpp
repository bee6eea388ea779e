/*
 * Drives coroutines by keeping each started one in a Task, in one of three lists. Start runs the
 * first step at once; awaiting a Wait then lands in Wait::await_suspend, which notes in the Task
 * what to resume and when. StepAll later resumes the tasks that are due and erases those that are
 * over.
 */
#include "platform/time/Scheduler.h"

#include <array>
#include <memory>
#include <vector>

#include "platform/core/Error.h"
#include "platform/core/PerRun.h"
#include "platform/scene/Behaviour.h"
#include "platform/time/Clock.h"

namespace engine {

// A started routine and what it waits for.
struct detail::Task : Object {
    Task(Routine started, Segment segment, Pin pin)
        : pin(std::move(pin)), routine(std::move(started)), segment(segment) {
        // Must be set before the first resume, since Wait::await_suspend reads it; an awaited
        // routine copies it from its caller.
        routine._handle.promise().task = this;
        next = routine._handle;
    }

    // An owned task also ends once its owner is gone or the owner's epoch differs from the one
    // noted at the start.
    [[nodiscard]] bool isOver() const {
        return stopped || (ownerEpoch != kUnowned && (!owner || owner->routineEpoch() != ownerEpoch));
    }

    [[nodiscard]] double Now() const {
        const bool real = wait == Wait::Kind::RealSeconds || segment == Segment::RealTime;
        return real ? Clock::unscaledTime() : Clock::time();
    }

    [[nodiscard]] bool isDue(bool endOfFrame) const {
        if (wait == Wait::Kind::EndOfFrame) return endOfFrame;
        // The frame check makes even Seconds(0) wait for a later frame. NextFrame has 0 seconds,
        // so it still comes due while game time stands still.
        return !endOfFrame && Clock::frame() > waitFrame && Now() >= due;
    }

    void Resume() {
        next.resume();
        if (!routine._handle.done()) return;
        stopped = true;
        // The outermost routine has no awaiting routine to rethrow its error, so await_resume is
        // called here to bring it out.
        Guarded(owner, [this] { routine.await_resume(); });
    }

    static constexpr int kUnowned = -1;

    Pin pin;  // Before the routine, whose locals may still touch what is pinned.
    Routine routine;
    Segment segment;
    Ref<const Behaviour> owner;
    int ownerEpoch = kUnowned;
    bool stopped = false;

    std::coroutine_handle<> next;  // The innermost awaited routine.
    Wait::Kind wait = Wait::Kind::NextFrame;
    int64_t waitFrame = 0;
    double due = 0;
};

namespace {

using detail::Task;
using TaskList = std::vector<std::unique_ptr<Task>>;

struct Tasks {
    enum List { Owned, GameTime, RealTime };
    std::array<TaskList, 3> lists;  // In the order they are stepped.
};

RoutineHandle Start(Tasks::List list, std::unique_ptr<Task> task) {
    // Refers to the Task and not to its slot, as the first step may start more routines and make
    // the list reallocate.
    Task& started = *PerRun<Tasks>().lists[list].emplace_back(std::move(task));
    started.Resume();
    return RoutineHandle(started);
}

void StepAll(bool endOfFrame) {
    for (TaskList& list : PerRun<Tasks>().lists) {
        // By index, and only over those there now: a step may start more.
        for (size_t i = 0, count = list.size(); i < count; ++i) {
            if (!list[i]->isOver() && list[i]->isDue(endOfFrame)) list[i]->Resume();
        }
        // Erased after the loop and not on Stop, because a routine may stop itself and a running
        // coroutine must not be destroyed.
        std::erase_if(list, [](const auto& task) { return task->isOver(); });
    }
}

}  // namespace

void Wait::await_suspend(Routine::Handle routine) const {
    Task& task = *routine.promise().task;
    task.next = routine;
    // Set before Now is called, which chooses the clock by it.
    task.wait = kind;
    task.waitFrame = Clock::frame();
    task.due = task.Now() + seconds;
}

bool RoutineHandle::isRunning() const { return _task && !_task->isOver(); }

void RoutineHandle::Stop() const {
    if (_task) _task->stopped = true;
}

RoutineHandle Scheduler::Run(Routine routine, Segment segment, Pin pin) {
    return Start(segment == Segment::RealTime ? Tasks::RealTime : Tasks::GameTime,
                 std::make_unique<Task>(std::move(routine), segment, std::move(pin)));
}

RoutineHandle Scheduler::CallDelayed(float seconds, std::function<void()> action, Segment segment, Pin pin) {
    return Run(After(seconds, std::move(action)), segment, std::move(pin));
}

RoutineHandle Scheduler::RunOwned(Routine routine, const Behaviour& owner) {
    auto task = std::make_unique<Task>(std::move(routine), Segment::GameTime, owner.pin());
    task->owner = owner;
    // Owner and epoch are in place before Start, whose first step may already change the epoch.
    task->ownerEpoch = owner.routineEpoch();
    return Start(Tasks::Owned, std::move(task));
}

Routine Scheduler::After(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

void Scheduler::Step() { StepAll(/*endOfFrame=*/false); }

void Scheduler::StepEndOfFrame() { StepAll(/*endOfFrame=*/true); }

// Destroys the coroutines at once, with their locals, so it must not be called from inside a
// routine.
void Scheduler::StopAll() {
    for (TaskList& list : PerRun<Tasks>().lists) list.clear();
}

}  // namespace engine
