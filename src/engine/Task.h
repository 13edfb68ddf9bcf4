#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Handle.h"

namespace engine {

template <class T = void>
class Task;

// Unwinds a task whose owner was destroyed while it waited. Not a std::exception, so handlers for those let it pass.
struct Abandoned {};

namespace detail {

// What a task and its producer share, apart from the result.
struct TaskStatus {
    ~TaskStatus();
    void Finish();
    void RethrowFailure();

    bool Done = false;
    bool Observed = false;
    std::exception_ptr Failure;
    std::vector<std::function<void()>> Continuations;
};

template <class T>
struct TaskState : TaskStatus {
    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> Result;
};

// The part of a task's coroutine that does not depend on its result. Live frames are chained, so that one which is
// still waiting when the program ends is not mistaken for a leak.
class TaskFrame {
public:
    TaskFrame();
    template <class First, class... Rest>
    explicit TaskFrame(const First& self, const Rest&...) : TaskFrame() {
        Self = Owner::Of(self);
    }
    ~TaskFrame();

    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }

    Owner Self;

private:
    TaskFrame* _previous = nullptr;
    TaskFrame* _next = nullptr;
};

template <class T>
struct TaskPromiseBase : TaskFrame {
    using TaskFrame::TaskFrame;
    // The locals are gone by now, so continuations see the effects of their destructors.
    ~TaskPromiseBase() { State->Finish(); }

    Task<T> get_return_object() { return Task<T>(State); }
    void unhandled_exception() { State->Failure = std::current_exception(); }

    std::shared_ptr<TaskState<T>> State = std::make_shared<TaskState<T>>();
};

template <class T>
struct TaskPromise : TaskPromiseBase<T> {
    using TaskPromiseBase<T>::TaskPromiseBase;
    void return_value(T value) { this->State->Result = std::move(value); }
};

template <>
struct TaskPromise<void> : TaskPromiseBase<void> {
    using TaskPromiseBase<void>::TaskPromiseBase;
    void return_void() {}
};

}  // namespace detail

// Awaited work on the main thread. It starts at once, and awaiting a finished task continues inline. A task that is
// dropped runs on and logs its failure. A member function of an Object stops waiting for good when that is destroyed.
// Take parameters by value, and never make a capturing lambda a task: the captures die at the first wait.
template <class T>
class Task {
public:
    using promise_type = detail::TaskPromise<T>;

    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : _state(std::move(state)) {}

    bool IsDone() const { return _state->Done; }

    // The result of a finished task; throws what the task threw.
    T Result() const {
        if (!IsDone()) throw std::logic_error("The task has not finished");
        _state->RethrowFailure();
        if constexpr (!std::is_void_v<T>) return *_state->Result;
    }

    struct Awaiter {
        bool await_ready() const { return Awaited.IsDone(); }
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> waiter) {
            Waiter = waiter.promise().Self;
            Awaited._state->Continuations.emplace_back([waiter] { waiter.resume(); });
        }
        T await_resume() const {
            if (Waiter.Expired()) throw Abandoned{};
            return Awaited.Result();
        }

        Task Awaited;
        Owner Waiter;
    };
    Awaiter operator co_await() const { return {*this, {}}; }

private:
    std::shared_ptr<detail::TaskState<T>> _state;
};

// The producer's end of a task that a callback finishes. Copies share the task; only the first outcome counts.
template <class T = void>
class CompletionSource {
public:
    Task<T> GetTask() const { return Task<T>(_state); }
    bool IsDone() const { return _state->Done; }

    void SetResult() const
        requires std::is_void_v<T>
    {
        SetResult(true);
    }
    void SetResult(std::conditional_t<std::is_void_v<T>, bool, T> value) const {
        if (IsDone()) return;
        _state->Result = std::move(value);
        Finish();
    }
    void SetException(std::exception_ptr error) const {
        if (IsDone()) return;
        _state->Failure = std::move(error);
        Finish();
    }

private:
    // A continuation may destroy this source, hence the copy.
    void Finish() const { std::shared_ptr(_state)->Finish(); }

    std::shared_ptr<detail::TaskState<T>> _state = std::make_shared<detail::TaskState<T>>();
};

// Finishes at the start of the next frame.
Task<> Yield();

// Finishes in the first frame after that many seconds of real time.
Task<> Delay(double seconds);

}  // namespace engine
