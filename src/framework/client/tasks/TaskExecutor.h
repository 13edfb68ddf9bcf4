#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace Narvo {

class TaskExecutor;

// A start-up step. Once run, it must report its completion to the executor exactly once, and may pause in between.
class Task : public engine::Component {
public:
    virtual std::string GetTaskName() const { return "Unknow Task"; }
    virtual void Run(TaskExecutor& executor) = 0;
};

// Runs steps, and can itself be a step of another executor.
class TaskExecutor : public Task {
public:
    // Told whether all steps completed.
    using TaskExecuteCallback = std::function<void(bool)>;

    std::string GetTaskName() const override { return "Unknow Task Executor"; }
    virtual void Execute(TaskExecuteCallback callback) = 0;
    virtual void OnChildTaskPaused() = 0;
    virtual void OnChildTaskResumed() = 0;
    virtual void OnChildTaskCompleted() = 0;
};

// Runs its steps in order, starting at most one a frame. A time-out, or a step that throws, ends the run with false.
class SequentialTaskExecutor : public TaskExecutor {
public:
    std::vector<engine::Handle<Task>> tasks;
    // Seconds for the whole run, not counting pauses; 0 or less means no limit.
    float timeout = -1;

    void Execute(TaskExecuteCallback callback) override;
    void Run(TaskExecutor& executor) override;
    void OnChildTaskPaused() override;
    void OnChildTaskResumed() override;
    void OnChildTaskCompleted() override;

protected:
    void Update() override;

private:
    void BeginExecute();
    void StartNextTask();
    void EndPause();
    void Finish(bool result);
    bool HasCurrentTask() const;
    void LogCurrentTask(std::string_view what) const;

    engine::Handle<TaskExecutor> _executor;
    TaskExecuteCallback _callback;
    bool _executing = false;
    bool _childTaskPaused = false;
    float _executeTime = 0;
    int _taskId = -1;
    int _targetTaskId = 0;
};

}  // namespace Narvo
