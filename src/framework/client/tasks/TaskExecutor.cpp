#include "framework/client/tasks/TaskExecutor.h"

#include <utility>

#include "engine/Clock.h"
#include "engine/Log.h"

namespace Narvo {

void SequentialTaskExecutor::Execute(TaskExecuteCallback callback) {
    _callback = std::move(callback);
    BeginExecute();
}

void SequentialTaskExecutor::Run(TaskExecutor& executor) {
    _executor = executor;
    BeginExecute();
}

void SequentialTaskExecutor::BeginExecute() {
    _taskId = -1;
    _targetTaskId = 0;
    _executing = true;
}

void SequentialTaskExecutor::OnChildTaskCompleted() {
    if (!HasCurrentTask()) return;
    LogCurrentTask("End");
    // A step that reports twice must not let the one after the next begin early.
    _targetTaskId = _taskId + 1;
}

void SequentialTaskExecutor::OnChildTaskPaused() {
    if (_childTaskPaused || !_executing || !HasCurrentTask()) return;
    LogCurrentTask("Paused");
    _childTaskPaused = true;
    if (_executor) _executor->OnChildTaskPaused();
}

void SequentialTaskExecutor::OnChildTaskResumed() {
    if (!_childTaskPaused) return;
    LogCurrentTask("Resumed");
    EndPause();
}

void SequentialTaskExecutor::EndPause() {
    if (std::exchange(_childTaskPaused, false) && _executor) _executor->OnChildTaskResumed();
}

void SequentialTaskExecutor::Update() {
    if (!_executing) return;
    if (timeout > 0 && !_childTaskPaused) {
        _executeTime += engine::Clock::DeltaTime();
        if (_executeTime > timeout) return Finish(false);
    }
    if (_taskId < _targetTaskId) StartNextTask();
}

void SequentialTaskExecutor::StartNextTask() {
    ++_taskId;
    if (!HasCurrentTask()) return Finish(true);
    const bool started = engine::Log::Guard([this] {
        LogCurrentTask("Begin");
        tasks[_taskId]->Run(*this);
    });
    if (!started) Finish(false);
}

// Idle before anybody hears of it, so that the callback may start the next run and can't be called twice.
void SequentialTaskExecutor::Finish(bool result) {
    _executing = false;
    _executeTime = 0;
    EndPause();
    if (const auto callback = _callback) engine::Log::Guard([&] { callback(result); });
    if (_executor) _executor->OnChildTaskCompleted();
}

bool SequentialTaskExecutor::HasCurrentTask() const {
    return _taskId >= 0 && std::cmp_less(_taskId, tasks.size());
}

void SequentialTaskExecutor::LogCurrentTask(std::string_view what) const {
    engine::Log::Info("Task: {} {} ========", tasks.at(_taskId)->GetTaskName(), what);
}

}  // namespace Narvo
