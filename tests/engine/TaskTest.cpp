/*
 * Runs coroutine tasks, frame routines and signals on a frame loop that the tests step by hand,
 * and reads from counters how far each one got. The worker's coroutines add to a member or to a
 * shared count at known points, so a wrong resume or a missed stop shows as a wrong number. A
 * routine has to be started before the frames that are to carry it on.
 */
#include "engine/Task.h"

#include "engine/Clock.h"
#include "engine/FrameLoop.h"
#include "engine/Scene.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using TaskTest = EngineTest;

Task<int> Doubled(Task<int> source) {
    co_return 2 * co_await source;
}

Task<> FailLater() {
    co_await Yield();
    throw std::runtime_error("late");
}

struct Worker : Component {
    // The count is shared so that it can still be read once the worker is destroyed.
    Task<> CountAfter(double seconds, std::shared_ptr<int> count) {
        co_await Delay(seconds);
        ++*count;
    }
    Routine Inner() {
        co_await WaitForSeconds{1};
        ++Steps;
    }
    Routine Outer() {
        ++Steps;
        co_await EndOfFrame{};
        ++Steps;
        co_await Inner();
        co_await Delay(1);
        ++Steps;
    }
    Routine HideSelf() {
        co_await NextFrame{};
        GetObject().SetActive(false);
        co_await NextFrame{};
        ++Steps;
    }
    void Count() { ++Steps; }
    int Steps = 0;
};

TEST_F(TaskTest, ContinuesInlineWithTheFirstOutcome) {
    const CompletionSource<int> source;
    const auto task = Doubled(Doubled(source.GetTask()));
    EXPECT_FALSE(task.IsDone());
    source.SetResult(3);
    // The first result stands: 3 doubled twice is 12, where 4 would give 16.
    source.SetResult(4);
    EXPECT_EQ(task.Result(), 12);
    EXPECT_EQ(Doubled(task).Result(), 24);
}

TEST_F(TaskTest, AFailureIsLoggedOnlyWhenNobodyAwaitsIt) {
    EXPECT_THROW(FrameLoop::Await(FailLater()), std::runtime_error);
    EXPECT_EQ(TakeFailures(), 0);
    // The task is dropped here, so its exception has no awaiter to go to and must be counted
    // instead.
    FailLater();
    FrameLoop::RunFrame();
    EXPECT_EQ(TakeFailures(), 1);
}

TEST_F(TaskTest, TasksAndListenersNeverTouchADeadOwner) {
    const auto count = std::make_shared<int>(0);
    auto& worker = SceneObject::Create("worker").AddComponent<Worker>();
    Signal<int> signal;
    signal.Add({&worker, &Worker::Count});
    signal.Add({&worker, [count](int amount) { *count += amount; }});
    signal.Remove({&worker, &Worker::Count});
    signal(10);
    EXPECT_EQ(worker.Steps, 0);

    worker.CountAfter(0.5, count);
    worker.CountAfter(2, count);
    FrameLoop::RunFor(1);
    worker.GetObject().Destroy();
    FrameLoop::RunFor(2);
    signal(10);
    // The first signal gave 10 and the half-second wait 1. The two-second wait and the second
    // signal fall after the destruction, and would make it 22.
    EXPECT_EQ(*count, 11);
}

TEST_F(TaskTest, AListenerKeepsItsStateBetweenCalls) {
    int seen = 0;
    Signal<> signal;
    // A listener copied afresh for each call would leave this at 1.
    signal.Add([&seen, calls = 0]() mutable { seen = ++calls; });
    signal();
    signal();
    EXPECT_EQ(seen, 2);
}

TEST_F(TaskTest, RoutinesWaitAsAskedAndFollowTheTimeScale) {
    auto& worker = SceneObject::Create("worker").AddComponent<Worker>();
    Clock::SetTimeScale(0.5F);
    const auto routine = worker.StartRoutine(worker.Outer());
    EXPECT_EQ(worker.Steps, 1);
    // At half speed Inner's one second takes two, while Delay(1) still takes one. The third step
    // thus falls near 2 s and the fourth near 3 s, between the checks at 1.9, 2.2 and 3.2.
    FrameLoop::RunFor(1.9);
    EXPECT_EQ(worker.Steps, 2);
    FrameLoop::RunFor(0.3);
    EXPECT_EQ(worker.Steps, 3);
    EXPECT_TRUE(routine);
    FrameLoop::RunFor(1);
    EXPECT_EQ(worker.Steps, 4);
    EXPECT_FALSE(routine);
}

TEST_F(TaskTest, RoutinesStopByHandleOrWithTheirObject) {
    auto& worker = SceneObject::Create("worker").AddComponent<Worker>();
    worker.StartRoutine(worker.Inner()).Stop();
    FrameLoop::RunFor(2);
    worker.StartRoutine(worker.HideSelf());
    FrameLoop::RunFrame();
    // The object is hidden by now, so the handle is empty and not even Outer's first step runs.
    EXPECT_FALSE(worker.StartRoutine(worker.Outer()));
    worker.GetObject().SetActive(true);
    // Showing the object again does not revive HideSelf, whose last step would count.
    FrameLoop::RunFrames(3);
    EXPECT_EQ(worker.Steps, 0);
}

}  // namespace
