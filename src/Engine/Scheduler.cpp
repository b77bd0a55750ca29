/*
 * Runs coroutines as stacks of nested routines. Awaiting a time or frame records a wait in the
 * RunningRoutine, while awaiting a routine pushes it on the stack; both suspend, and RunToNextWait
 * decides what to resume. Start runs the first step at once, and Resume later steps the routines
 * that are due and drops those no longer alive. The FrameTime is held by reference, so it must
 * outlive the scheduler and be advanced by its owner.
 */
#include "Engine/Scheduler.h"

#include <algorithm>

namespace corvane {

namespace detail {

/// A started routine, the inner routines that it is waiting in, and what the innermost one waits for.
struct RunningRoutine {
    struct Wait {
        bool endOfFrame = false;
        std::int64_t frame = 0;
        double elapsed = 0;
        double realElapsed = 0;
    };

    explicit RunningRoutine(const FrameTime& frameTime) : time(frameTime) {}

    // Destroys the innermost routine first, since it may refer to locals in the frames of those
    // that await it. A vector does not promise that order by itself.
    ~RunningRoutine() {
        while (!stack.empty())
            stack.pop_back();
    }

    void Enter(Routine routine) {
        routine.handle_.promise().running = this;
        stack.push_back(std::move(routine));
    }

    // One expired subject anywhere in the stack ends the whole stack, outer routines included.
    bool Alive() const {
        return !stopped && !stack.empty() && std::ranges::none_of(stack, [](const Routine& routine) {
            const auto& subject = routine.handle_.promise().subject;
            return subject && subject->expired();
        });
    }

    // Conditions that were not asked for stay 0 and so hold already. Waiting 2 seconds in frame 40
    // at 10 seconds asks for frame 41 and 12 seconds, so even a wait of 0 lasts until the next
    // frame.
    bool Due(bool endOfFrame) const {
        return wait && wait->endOfFrame == endOfFrame && time.frame >= wait->frame &&
               time.elapsed >= wait->elapsed && time.realElapsed >= wait->realElapsed;
    }

    void RunToNextWait() {
        wait.reset();
        // Entering or finishing an inner routine sets no wait, so the loop goes straight on with
        // the new innermost one in the same step.
        while (!wait && Alive()) {
            const Routine::Handle innermost = stack.back().handle_;
            innermost.resume();
            if (!innermost.done())
                continue;
            // Copied before the pop, which destroys the frame that holds the promise. The
            // exception goes to the caller of Start or Resume, not to the outer routines.
            const std::exception_ptr failure = innermost.promise().failure;
            stack.pop_back();
            if (failure) {
                stopped = true;
                std::rethrow_exception(failure);
            }
        }
    }

    const FrameTime& time;
    std::vector<Routine> stack;
    std::optional<Wait> wait;
    bool stopped = false;
};

} // namespace detail

Routine::~Routine() {
    if (handle_)
        handle_.destroy();
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    running->wait = {.frame = running->time.frame + 1};
    return {};
}

std::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
    running->wait = {.endOfFrame = true};
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Seconds seconds) {
    running->wait = {.frame = running->time.frame + 1, .elapsed = running->time.elapsed + seconds.value};
    return {};
}

std::suspend_always Routine::promise_type::await_transform(RealSeconds seconds) {
    running->wait = {.frame = running->time.frame + 1,
                     .realElapsed = running->time.realElapsed + seconds.value};
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine inner) {
    running->Enter(std::move(inner));
    return {};
}

void RoutineHandle::Stop() {
    // Only sets a flag, so a routine can stop itself while it runs; its frames are freed later.
    if (const auto running = running_.lock())
        running->stopped = true;
}

RoutineHandle::operator bool() const {
    const auto running = running_.lock();
    return running && running->Alive();
}

RoutineHandle Scheduler::Start(Routine routine, const std::function<void(RoutineHandle)>& announce) {
    const auto running = std::make_shared<detail::RunningRoutine>(time_);
    running->Enter(std::move(routine));
    routines_.push_back(running);
    // If `announce` stops the routine, its first step never runs.
    if (announce)
        announce(RoutineHandle(running));
    running->RunToNextWait();
    return RoutineHandle(running);
}

void Scheduler::Resume(bool endOfFrame) {
    // Routines started by these steps are appended, and wait for a later pass.
    for (std::size_t i = 0, count = routines_.size(); i < count; ++i)
        if (detail::RunningRoutine& running = *routines_[i]; running.Due(endOfFrame))
            running.RunToNextWait();
    std::erase_if(routines_, [](const auto& running) { return !running->Alive(); });
}

void Scheduler::StopAll() {
    routines_.clear();
}

} // namespace corvane
