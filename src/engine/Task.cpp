/*
 * Passes a task's outcome to its waiting coroutines, and builds the tasks that the frame loop
 * finishes.
 */
#include "engine/Task.h"

#include "engine/FrameLoop.h"
#include "engine/Log.h"

namespace engine {
namespace detail {
namespace {

TaskFrame* newestFrame = nullptr;

}  // namespace

// Runs when the last holder lets go. Rethrowing is how the type of a stored exception is found
// out.
TaskStatus::~TaskStatus() {
    if (!Failure || Observed) return;
    try {
        std::rethrow_exception(Failure);
    } catch (const Abandoned&) {
        // Its owner is gone, and with it the reason for the work.
    } catch (...) {
        Log::Exception(Failure);
    }
}

void TaskStatus::Finish() {
    // Set before anything resumes, because a resumed waiter asks for the result, which throws
    // while the task is unfinished.
    Done = true;
    for (const auto& resume : std::exchange(Continuations, {})) resume();
}

void TaskStatus::RethrowFailure() {
    Observed = true;
    if (Failure) std::rethrow_exception(Failure);
}

TaskFrame::TaskFrame() : _next(std::exchange(newestFrame, this)) {
    if (_next) _next->_previous = this;
}

TaskFrame::~TaskFrame() {
    (_previous ? _previous->_next : newestFrame) = _next;
    if (_next) _next->_previous = _previous;
}

}  // namespace detail

Task<> Yield() {
    const CompletionSource<> source;
    // The callback's copy of the source keeps the shared state alive.
    FrameLoop::Post([source] { source.SetResult(); });
    return source.GetTask();
}

Task<> Delay(double seconds) {
    const CompletionSource<> source;
    FrameLoop::PostAfter(seconds, [source] { source.SetResult(); });
    return source.GetTask();
}

}  // namespace engine
