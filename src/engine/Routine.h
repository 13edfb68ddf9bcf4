#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/Task.h"

namespace engine {

// What a routine can co_await, besides another Routine and a Task.
struct NextFrame {};
struct EndOfFrame {};
struct WaitForSeconds {
    double Seconds;  // of game time, which follows the time scale
};
struct WaitForRealSeconds {
    double Seconds;
};
struct WaitUntil {
    std::function<bool()> Condition;
};

// Frame-by-frame work. It does nothing until Component::StartRoutine runs it up to its first wait, and stops when
// its object is deactivated or destroyed. As with tasks: parameters by value, and no capturing lambdas.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    // Runs on if the awaited moment has come, and throws what the routine throws. Returns whether it has ended.
    bool Advance(bool endOfFrame);

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

    std::coroutine_handle<promise_type> _frame;
};

struct Routine::promise_type {
    struct Wait {
        bool await_ready() const { return Over; }
        void await_suspend(std::coroutine_handle<>) const {}
        void await_resume() const {}
        bool Over = false;
    };
    template <class T>
    struct TaskWait : Wait {
        T await_resume() const { return Awaited.Result(); }
        Task<T> Awaited;
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { Failure = std::current_exception(); }

    Wait await_transform(NextFrame);
    Wait await_transform(EndOfFrame);
    Wait await_transform(WaitForSeconds wait);
    Wait await_transform(WaitForRealSeconds wait);
    Wait await_transform(WaitUntil wait);
    Wait await_transform(Routine inner);
    template <class T>
    TaskWait<T> await_transform(Task<T> task) {
        return {await_transform(WaitUntil{[task] { return task.IsDone(); }}), task};
    }

    // Asked twice a frame, the second time with `endOfFrame`.
    std::function<bool(bool endOfFrame)> MayResume = [](bool) { return true; };
    std::exception_ptr Failure;
};

class Component;

namespace detail {
struct RunningRoutine;
}

// Names a started routine. It converts to true while that runs.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RunningRoutine> routine) : _routine(std::move(routine)) {}

    explicit operator bool() const;
    void Stop() const;

private:
    std::weak_ptr<detail::RunningRoutine> _routine;
};

// The running routines, for Component and FrameLoop.
namespace detail::Routines {
RoutineHandle Start(const Component& owner, Routine routine);
void StopAllOf(const Component& owner);
void Advance(bool endOfFrame);
}  // namespace detail::Routines

}  // namespace engine
