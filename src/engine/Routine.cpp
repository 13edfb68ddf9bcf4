/*
 * Runs coroutines in steps, from one awaited moment to the next. Each co_await goes through an
 * await_transform, which either lets the routine go on at once or stores a condition in MayResume;
 * Routine::Advance asks that condition before it resumes the frame. Started routines live in one
 * shared list that Routines::Advance steps through and tidies, while a RoutineHandle only observes
 * them.
 */
#include "engine/Routine.h"

#include <vector>

#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/Log.h"

namespace engine {

Routine::~Routine() {
    if (_frame) _frame.destroy();
}

bool Routine::Advance(bool endOfFrame) {
    auto& promise = _frame.promise();
    if (!_frame.done() && promise.MayResume(endOfFrame)) _frame.resume();
    // The exchange clears the failure, so it is thrown once; the frame then rests at its final
    // suspension until the destructor frees it.
    if (promise.Failure) std::rethrow_exception(std::exchange(promise.Failure, nullptr));
    return _frame.done();
}

using Promise = Routine::promise_type;

Promise::Wait Promise::await_transform(NextFrame) {
    // Zero seconds still lasts until a later frame, because the wait also compares frame counts.
    return await_transform(WaitForSeconds{0});
}

Promise::Wait Promise::await_transform(EndOfFrame) {
    MayResume = [](bool endOfFrame) { return endOfFrame; };
    return {};
}

Promise::Wait Promise::await_transform(WaitForSeconds wait) {
    // A wait of 0.5 begun at time 10 ends in the first later frame whose time is at least 10.5,
    // and not in the end-of-frame pass.
    MayResume = [frame = Clock::FrameCount(), due = Clock::Time() + wait.Seconds](bool endOfFrame) {
        return !endOfFrame && Clock::FrameCount() > frame && Clock::Time() >= due;
    };
    return {};
}

Promise::Wait Promise::await_transform(WaitForRealSeconds wait) {
    MayResume = [frame = Clock::FrameCount(), due = Clock::RealTime() + wait.Seconds](bool endOfFrame) {
        return !endOfFrame && Clock::FrameCount() > frame && Clock::RealTime() >= due;
    };
    return {};
}

Promise::Wait Promise::await_transform(WaitUntil wait) {
    // A condition that already holds lets the routine go on without suspending; awaiting a
    // finished Task takes this path too.
    if (wait.Condition()) return {.Over = true};
    MayResume = [condition = std::move(wait.Condition)](bool endOfFrame) { return !endOfFrame && condition(); };
    return {};
}

Promise::Wait Promise::await_transform(Routine inner) {
    // The inner routine runs to its first wait right here, and if it ends there, the outer one
    // does not suspend.
    if (inner.Advance(false)) return {.Over = true};
    // Shared, because std::function needs a copyable callable and a Routine can only be moved.
    MayResume = [inner = std::make_shared<Routine>(std::move(inner))](bool endOfFrame) {
        return inner->Advance(endOfFrame);
    };
    return {};
}

namespace detail {

// A stopped routine is only marked, because it may be the one that is running; the next frame frees it.
struct RunningRoutine {
    Handle<const Component> Host;
    Routine Work;
    bool Ended = false;
};

namespace {

std::vector<std::shared_ptr<RunningRoutine>>& Running() {
    static auto& running = *new std::vector<std::shared_ptr<RunningRoutine>>;
    return running;
}

void Step(RunningRoutine& routine, bool endOfFrame) {
    if (routine.Ended) return;
    try {
        // A host that is gone skips the work and falls through to the end mark, as a finished or
        // failed routine does.
        if (routine.Host && !routine.Work.Advance(endOfFrame)) return;
    } catch (const Abandoned&) {
        // It waited for a task whose owner is gone.
    } catch (...) {
        Log::Exception(std::current_exception());
    }
    routine.Ended = true;
}

}  // namespace

RoutineHandle Routines::Start(const Component& owner, Routine routine) {
    const auto running = std::make_shared<RunningRoutine>(&owner, std::move(routine));
    // Listed before its first step, so that StopAllOf finds it even when called from within that
    // step.
    Running().push_back(running);
    Step(*running, false);
    return RoutineHandle(running);
}

void Routines::StopAllOf(const Component& owner) {
    for (const auto& routine : Running()) {
        if (routine->Host.Get() == &owner) routine->Ended = true;
    }
}

void Routines::Advance(bool endOfFrame) {
    // The copy lets routines start others, and keeps the ended ones alive until the list is in order again.
    const auto batch = Running();
    // A routine started during this pass has had its first step in Start and is next asked in the
    // following pass.
    for (const auto& routine : batch) Step(*routine, endOfFrame);
    std::erase_if(Running(), [](const auto& routine) { return routine->Ended; });
}

}  // namespace detail

RoutineHandle::operator bool() const {
    const auto routine = _routine.lock();
    return routine && !routine->Ended;
}

void RoutineHandle::Stop() const {
    // A routine that stops itself still runs on to its next wait, since the mark is read only
    // before a step.
    if (const auto routine = _routine.lock()) routine->Ended = true;
}

}  // namespace engine
