#pragma once

#include <thread>

#include "framework/client/modules/IModule.h"
#include "framework/client/tasks/TaskQueue.h"
#include "framework/core/Singleton.h"

namespace Narvo {

// Takes callbacks from any thread for the thread that created it, which runs them in its next update.
class MainThreadQueue {
public:
    using TaskCallback = TaskQueue::TaskCallback;

    bool IsMainThread() const { return std::this_thread::get_id() == _mainThreadId; }
    void AddTask(TaskCallback callback) { _tasks.Add(std::move(callback)); }

protected:
    void RunTasks() { _tasks.RunBatch(); }

private:
    TaskQueue _tasks;
    std::thread::id _mainThreadId = std::this_thread::get_id();
};

// The main-thread queue as a scene component.
class MainThreadTaskService : public NarvoSingleton<MainThreadTaskService>, public MainThreadQueue {
public:
    void Run(TaskCallback callback) { AddTask(std::move(callback)); }

private:
    void Update() override { RunTasks(); }
};

namespace Client {

// The main-thread queue as a module.
class MainThreadTaskService : public IModule, public ModuleSingleton<MainThreadTaskService>, public MainThreadQueue {
public:
    void OnUpdate() override { RunTasks(); }
};

}  // namespace Client
}  // namespace Narvo
