/*
 * Checks when and in what order queued, delayed, retried and sequenced work runs. Tasks append
 * letters to the fixture's trace, FrameLoop and Clock move frames and time forward, and the test
 * compares the collected letters. Most helpers empty the trace as they read it, so an expectation
 * covers just the span since the last reading.
 */
#include <future>
#include <thread>

#include <gmock/gmock.h>

#include "engine/Clock.h"
#include "framework/client/tasks/BackgroundThreadTaskService.h"
#include "framework/client/tasks/DelayTaskService.h"
#include "framework/client/tasks/MainThreadTaskService.h"
#include "framework/client/tasks/RetryTaskService.h"
#include "framework/client/tasks/ScheduleService.h"
#include "framework/client/tasks/TaskExecutor.h"
#include "framework/core/TaskExecutor.h"
#include "framework/core/time/TimeUtils.h"
#include "support/FrameworkTest.h"

using namespace Narvo;
using engine::Clock;
using engine::FrameLoop;
using engine::SceneObject;

namespace {

void Fail() {
    throw std::runtime_error("oops");
}

// Yields once before answering, so a caller must cope with a result that is not ready at once.
engine::Task<bool> Answer(bool result) {
    co_await engine::Yield();
    co_return result;
}

// Completion is up to the body: unless it reports to the executor, the step stays open, which the
// time-out tests rely on.
class Step : public Task {
public:
    explicit Step(std::function<void(TaskExecutor&)> body) : _body(std::move(body)) {}
    void Run(TaskExecutor& executor) override { _body(executor); }

private:
    std::function<void(TaskExecutor&)> _body;
};

class OrderedStep : public Core::ITask {
public:
    OrderedStep(int order, bool result, std::string& trace) : _order(order), _result(result), _trace(trace) {}
    int Order() const override { return _order; }
    // Not a coroutine itself: the order is written the moment Run is called, and only the answer
    // arrives later. The trace is held by reference and must outlive the step.
    engine::Task<bool> Run() override {
        _trace += std::to_string(_order);
        return Answer(_result);
    }

private:
    int _order;
    bool _result;
    std::string& _trace;
};

class TasksTest : public FrameworkTest {
protected:
    auto Mark(char letter) {
        return [this, letter] { trace += letter; };
    }

    // Puts the executor and its steps on one scene object, with the steps in the order of the
    // bodies.
    SequentialTaskExecutor& Sequence(const std::vector<std::function<void(TaskExecutor&)>>& bodies) {
        auto& object = SceneObject::Create("Sequence");
        auto& sequence = object.AddComponent<SequentialTaskExecutor>();
        for (const auto& body : bodies) sequence.tasks.emplace_back(object.AddComponent<Step>(body));
        return sequence;
    }

    void Start(SequentialTaskExecutor& sequence) {
        sequence.Execute([this](bool result) { trace += result ? 'T' : 'F'; });
    }

    std::function<void(TaskExecutor&)> Completes(char letter) {
        return [this, letter](TaskExecutor& executor) {
            trace += letter;
            executor.OnChildTaskCompleted();
        };
    }

    // The marks of some frames, each closed by a dot.
    std::string Frames(int count) {
        for (int i = 0; i < count; ++i) {
            FrameLoop::RunFrame();
            trace += '.';
        }
        // Hands over the marks and leaves the trace empty for the next call.
        return std::exchange(trace, "");
    }

    std::string trace;
};

}  // namespace

// Tasks are queued from another thread, which is joined before the first frame so that the whole
// batch is waiting. The first task queues c during the batch, so c has to wait for the second
// frame; the throw between a and b costs neither of them.
TEST_F(TasksTest, AMainThreadBatchSurvivesAThrowAndDefersWhatItQueues) {
    for (MainThreadQueue* queue :
         std::array<MainThreadQueue*, 2>{MainThreadTaskService::Find(), Client::MainThreadTaskService::Find()}) {
        std::thread([&] {
            EXPECT_FALSE(queue->IsMainThread());
            queue->AddTask([&] { queue->AddTask(Mark('c')); });
            queue->AddTask(Mark('a'));
            queue->AddTask(Fail);
            queue->AddTask(Mark('b'));
        }).join();
        EXPECT_EQ(Frames(3), "ab.c..");
        EXPECT_EQ(TakeFailures(), 1);
    }
}

TEST_F(TasksTest, TheBackgroundThreadGoesOnAfterAThrow) {
    auto& service = SceneObject::Create("Worker").AddComponent<BackgroundThreadTaskService>();
    std::promise<std::thread::id> ranOn;
    service.AddTask(Fail);
    service.AddTask([&] { ranOn.set_value(std::this_thread::get_id()); });
    // Blocks until the second task has run, which can happen only if the thread outlived the throw
    // of the first.
    EXPECT_NE(ranOn.get_future().get(), std::this_thread::get_id());
    engine::Scene::Shutdown();
    EXPECT_EQ(TakeFailures(), 1);
}

// The first tick comes 5.5 s late. It runs what was due at now, then what was due at now + 10,
// where r precedes b by its lower id: "arb". The repeat counts from that tick, so r is next due at
// 6.5 s: the tick at 6.4 s lacks it and the one at 6.6 s has it. A task added during a tick waits
// for the next one even if long due.
TEST_F(TasksTest, TimersRunByTimeThenIdAndNeverCatchUp) {
    Core::Timer timer;
    const auto now = Core::TimeUtils::NowMs();
    const auto tickAfter = [&](double seconds) {
        Clock::Skip(seconds);
        timer.Tick();
        return std::exchange(trace, "");
    };
    const auto repeating = timer.AddTask(now + 10, 1000, Mark('r'));
    timer.AddTask(now + 10, 0, Mark('b'));
    timer.AddTask(now, 0, [&] { timer.AddTask(0, 0, Mark('n')); });
    timer.AddTask(now, 0, Fail);
    timer.AddTask(now, 0, Mark('a'));
    timer.CancelTask(timer.AddTask(now, 0, Mark('x')));

    EXPECT_EQ(tickAfter(5.5), "arb");
    EXPECT_EQ(Logged("Timer tick catch exception"), 1);
    EXPECT_EQ(TakeFailures(), 1);
    EXPECT_EQ(tickAfter(0.9), "n");
    EXPECT_EQ(tickAfter(0.2), "r");
    timer.CancelTask(repeating);
    EXPECT_EQ(tickAfter(5), "");
}

// With a time scale of 0 scaled time stands still, so these delays must follow unscaled time. By
// 0.95 s nothing is due; by 1.55 s both the 1 s and the 1.5 s delay have passed.
TEST_F(TasksTest, DelaysIgnoreTheTimeScaleAndCanBeStopped) {
    Clock::SetTimeScale(0);
    DelayTaskService::Instance().Run(1, Mark('a'));
    DelayTaskService::Instance().StopTask(DelayTaskService::Instance().Run(1, Mark('x')));
    Client::DelayTaskService::Instance().AddTask(1.5f, Mark('b'));
    Client::DelayTaskService::Instance().CancelTask(Client::DelayTaskService::Instance().AddTask(1, Mark('y')));
    FrameLoop::RunFor(0.95);
    EXPECT_EQ(trace, "");
    FrameLoop::RunFor(0.6);
    EXPECT_EQ(trace, "ab");
}

TEST_F(TasksTest, EachRetryFormMakesItsNumberOfAttempts) {
    auto& retry = RetryTaskService::Instance();
    // The comma operator records the attempt first and then yields false.
    const auto failing = [&] { return trace += 'a', false; };
    const auto outcome = [&] {
        FrameLoop::RunFor(10);
        return std::exchange(trace, "");
    };

    // The first attempt happens inside Run, without a frame. The number counts retries after it,
    // so 0 gives one attempt and 2 gives three.
    retry.Run(0, 1, failing, Mark('!'));
    EXPECT_EQ(std::exchange(trace, ""), "a!");
    retry.Run(2, 1, failing, Mark('!'));
    EXPECT_EQ(outcome(), "aaa!");
    retry.Run(
        UnlimitedRetries, 1, [&] { return failing() || trace.size() == 5; }, Mark('!'));
    // The fifth attempt succeeds, which ends the retries without calling the failure callback.
    EXPECT_EQ(outcome(), "aaaaa");
    Client::RetryTaskService::Instance().AddTask(
        3, 2, [&] { return Answer(failing()); }, Mark('!'));
    EXPECT_EQ(outcome(), "aaaa!");

    int id = 0;
    // The report is posted because id is assigned only once RunAsync has returned; reporting at
    // once would send the old 0.
    const auto reportLater = [&] {
        failing();
        FrameLoop::Post([&] { retry.OnAsyncTaskFailed(id); });
    };
    // Here the number is the total of attempts, so 2 gives two, not three. Afterwards the id is
    // forgotten and a further report is merely logged.
    id = retry.RunAsync(2, 1, reportLater, Mark('!'));
    EXPECT_EQ(outcome(), "aa!");
    retry.OnAsyncTaskFailed(id);
    EXPECT_EQ(Logged("Can Not Find Task Id: 1"), 1);
}

// Completing a step starts the next one in the following frame, and the end is reported a frame
// after the last step. Reports that arrive after the end change nothing, and the sequence can be
// started again.
TEST_F(TasksTest, ASequenceStartsOneStepAFrameAndIgnoresLateReports) {
    auto& sequence = Sequence({Completes('a'), Completes('b')});
    Start(sequence);
    EXPECT_EQ(Frames(4), "a.b.T..");
    sequence.OnChildTaskCompleted();
    sequence.OnChildTaskPaused();
    EXPECT_EQ(Frames(2), "..");
    Start(sequence);
    EXPECT_EQ(Frames(3), "a.b.T.");
}

TEST_F(TasksTest, AStepThatThrowsEndsTheSequenceWithFalse) {
    Start(Sequence({[](auto&) { Fail(); }, Completes('b')}));
    EXPECT_EQ(Frames(3), "F...");
    EXPECT_EQ(TakeFailures(), 1);
}

// The second step never reports. Were the first step's extra report credited to it, c would
// appear.
TEST_F(TasksTest, AStepThatReportsTwiceSkipsNothing) {
    const auto twice = [](TaskExecutor& executor) {
        executor.OnChildTaskCompleted();
        executor.OnChildTaskCompleted();
    };
    Start(Sequence({twice, [](auto&) {}, Completes('c')}));
    EXPECT_EQ(Frames(4), "....");
}

// The pause of the inner sequence also stops the outer one's clock, so the 10 s do not count.
// After resuming, 4.8 s stay below the limit of 5 and 5.2 s exceed it.
TEST_F(TasksTest, PausesOfANestedStepDoNotCountTowardsTheTimeOut) {
    auto& inner = Sequence({[](TaskExecutor& executor) { executor.OnChildTaskPaused(); }});
    auto& outer = Sequence({});
    outer.tasks = {inner};
    outer.timeout = 5;
    Start(outer);
    FrameLoop::RunFor(10);
    inner.OnChildTaskResumed();
    FrameLoop::RunFor(4.8);
    EXPECT_EQ(trace, "");
    FrameLoop::RunFor(0.4);
    EXPECT_EQ(trace, "F");
}

// The inner time-out ends that step but is not a failure for the parent, which runs b and finishes
// with true.
TEST_F(TasksTest, ANestedTimeOutLetsTheParentGoOn) {
    auto& inner = Sequence({[](auto&) {}});
    inner.timeout = 1;
    auto& outer = Sequence({Completes('b')});
    outer.tasks.insert(outer.tasks.begin(), inner);
    Start(outer);
    FrameLoop::RunFor(2);
    EXPECT_EQ(trace, "bT");
}

// Added as 2, 0, 1 but run by order; 1 answers false, so 2 never starts.
TEST_F(TasksTest, TheCoreExecutorGoesByOrderAndStopsAtAFailure) {
    Core::TaskExecutor executor;
    for (const int order : {2, 0, 1}) executor.AddTask(std::make_shared<OrderedStep>(order, order != 1, trace));
    EXPECT_FALSE(FrameLoop::Await(executor.Run()));
    EXPECT_EQ(trace, "01");
    EXPECT_EQ(Logged("[Narvo.Core] Run Task OrderedStep Failed"), 1);
}
