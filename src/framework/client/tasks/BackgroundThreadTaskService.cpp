#include "framework/client/tasks/BackgroundThreadTaskService.h"

namespace Narvo {

void BackgroundThreadTaskService::WhenCreated() {
    NarvoSingleton::WhenCreated();
    _workThread = std::thread(&BackgroundThreadTaskService::Work, this);
}

void BackgroundThreadTaskService::AddTask(TaskCallback callback) {
    _tasks.Add(std::move(callback));
    Wake();
}

void BackgroundThreadTaskService::Work() {
    for (;;) {
        _signal.wait(false);
        _signal = false;
        if (_stop) return;
        _tasks.RunBatch();
    }
}

void BackgroundThreadTaskService::Wake() {
    _signal = true;
    _signal.notify_one();
}

void BackgroundThreadTaskService::Stop() {
    if (!_workThread.joinable()) return;
    _stop = true;
    Wake();
    _workThread.join();
}

}  // namespace Narvo
