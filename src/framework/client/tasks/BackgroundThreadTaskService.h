#pragma once

#include <atomic>
#include <thread>

#include "framework/client/tasks/TaskQueue.h"
#include "framework/core/Singleton.h"

namespace Narvo {

// Runs callbacks on one worker thread, in the order queued. Those still queued when it is destroyed never run.
class BackgroundThreadTaskService : public NarvoSingleton<BackgroundThreadTaskService> {
public:
    using TaskCallback = TaskQueue::TaskCallback;

    ~BackgroundThreadTaskService() override { Stop(); }

    // From any thread.
    void AddTask(TaskCallback callback);

private:
    void WhenCreated() override;
    void WhenDestroyed() override { Stop(); }
    void Work();
    void Wake();
    void Stop();

    TaskQueue _tasks;
    std::thread _workThread;
    std::atomic<bool> _stop = false;
    std::atomic<bool> _signal = false;
};

}  // namespace Narvo
