#include "framework/client/tasks/TaskQueue.h"

#include "engine/Log.h"

namespace Narvo {

void TaskQueue::Add(TaskCallback callback) {
    const std::scoped_lock hold(_lock);
    _tasks.push_back(std::move(callback));
}

void TaskQueue::RunBatch() {
    std::vector<TaskCallback> batch;
    {
        const std::scoped_lock hold(_lock);
        batch.swap(_tasks);
    }
    for (const TaskCallback& callback : batch) engine::Log::Guard(callback);
}

}  // namespace Narvo
