/*
 * Runs a frame as a fixed sequence of engine calls and keeps the queues of work that feed it.
 * Steps stay registered and run in every frame, while posted, delayed and between-frames work runs
 * once. Only the posted queue has a lock, so the others belong to the main thread. RunFrames,
 * RunFor and RunUntil repeat RunFrame.
 */
#include "engine/FrameLoop.h"

#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Scene.h"

namespace engine {
namespace {

using Work = std::function<void()>;

struct LoopState {
    std::map<FrameLoop::Phase, std::deque<Work>> Steps;
    std::multimap<double, Work> Delayed;  // by due time
    std::mutex PostedLock;
    std::vector<Work> Posted;
    std::vector<Work> BetweenFrames;
};

LoopState& State() {
    // Never freed, so it stays usable while static objects are destroyed at exit.
    static auto& state = *new LoopState;
    return state;
}

// Set during static initialisation, which runs on the thread that goes on to main.
const auto mainThread = std::this_thread::get_id();

void RunSteps(FrameLoop::Phase phase) {
    const auto& steps = State().Steps[phase];
    // Goes by index because a step may add another to its phase: that invalidates a deque's
    // iterators but not the running element, and the new step still runs in this pass.
    for (std::size_t i = 0; i < steps.size(); ++i) Log::Guard(steps[i]);
}

void RunPostedWork() {
    std::vector<Work> batch;
    {
        // The lock covers only the swap, so work can call Post without a deadlock; what it posts
        // waits for the next frame.
        const std::scoped_lock hold(State().PostedLock);
        batch.swap(State().Posted);
    }
    auto& delayed = State().Delayed;
    // The map is sorted by due time, so the first entry not yet due ends the search. Due work is
    // collected before any of it runs, so a PostAfter of 0 seconds from inside it also waits a
    // frame.
    while (!delayed.empty() && delayed.begin()->first <= Clock::RealTime()) {
        batch.push_back(std::move(delayed.extract(delayed.begin()).mapped()));
    }
    for (const auto& work : batch) Log::Guard(work);
}

}  // namespace

void FrameLoop::AddStep(Phase phase, Work step) {
    State().Steps[phase].push_back(std::move(step));
}

void FrameLoop::Post(Work work) {
    const std::scoped_lock hold(State().PostedLock);
    State().Posted.push_back(std::move(work));
}

void FrameLoop::PostBetweenFrames(Work work) {
    State().BetweenFrames.push_back(std::move(work));
}

void FrameLoop::RunBetweenFrames() {
    // The list is emptied first, so work posted by this work waits for the next call.
    for (const auto& work : std::exchange(State().BetweenFrames, {})) Log::Guard(work);
}

void FrameLoop::PostAfter(double seconds, Work work) {
    State().Delayed.emplace(Clock::RealTime() + seconds, std::move(work));
}

bool FrameLoop::IsMainThread() {
    return std::this_thread::get_id() == mainThread;
}

void FrameLoop::RunFrame() {
    RunBetweenFrames();
    Clock::BeginFrame();
    RunSteps(Phase::Begin);
    RunPostedWork();
    Scene::StartComponents();
    Scene::UpdateComponents();
    detail::Routines::Advance(false);
    RunSteps(Phase::Animation);
    // What this frame has shown so far starts before it is drawn.
    Scene::StartComponents();
    Scene::LateUpdateComponents();
    RunSteps(Phase::Layout);
    detail::Routines::Advance(true);
    Scene::EndFrame();
}

void FrameLoop::RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame();
}

void FrameLoop::RunFor(double seconds) {
    RunUntil([] { return false; }, seconds);
}

// The condition is tested before the time, so it still counts when the last frame makes it true.
// If a frame is 0.1 seconds and the limit 0.3, the deadline is 0.25 and three frames run, even if
// their sum rounds to just under 0.3.
bool FrameLoop::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
    // Half a frame of slack keeps rounding from adding a frame.
    const double deadline = Clock::RealTime() + limitSeconds - Clock::VirtualFrameSeconds / 2;
    while (!condition()) {
        if (Clock::RealTime() >= deadline) return false;
        RunFrame();
        // On the real clock a short sleep keeps the loop from spinning.
        if (!Clock::IsVirtual()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace engine
