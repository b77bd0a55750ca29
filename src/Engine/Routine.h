// Coroutines that run over several frames, and the things that they can wait for.
#pragma once

#include "Engine/Tracked.h"

#include <coroutine>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

namespace corvane {

struct NextFrame {};
struct EndOfFrame {};
/// Game time, which skips the part of a very long frame.
struct Seconds {
    float value;
};
struct RealSeconds {
    float value;
};

namespace detail {
struct RunningRoutine;
}

/// The return type of a routine. Write one as a member function with its arguments by value, never as a
/// capturing lambda. It can `co_await` any of the types above, or another routine.
///
/// A routine of a tracked object (or whose first argument is one) ends when that object is destroyed.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Routine();

private:
    friend struct detail::RunningRoutine;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

struct Routine::promise_type {
    promise_type() = default;
    template <class First, class... Rest>
    explicit promise_type(First& first, Rest&...) {
        if constexpr (std::is_base_of_v<Tracked, std::remove_cvref_t<First>>)
            subject = first.GetLife();
    }

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(EndOfFrame);
    std::suspend_always await_transform(Seconds seconds);
    std::suspend_always await_transform(RealSeconds seconds);
    std::suspend_always await_transform(Routine inner);

    std::optional<Life> subject;
    detail::RunningRoutine* running = nullptr;
    std::exception_ptr failure;
};

/// Names a started routine. It tests as true until the routine has finished or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RunningRoutine> running) : running_(std::move(running)) {}

    /// Harmless on an empty handle. A routine that stops itself runs on to its next wait.
    void Stop();
    explicit operator bool() const;

private:
    std::weak_ptr<detail::RunningRoutine> running_;
};

} // namespace corvane
