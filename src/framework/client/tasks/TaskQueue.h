#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace Narvo {

// Callbacks that any thread queues and one thread runs, a batch at a time.
class TaskQueue {
public:
    using TaskCallback = std::function<void()>;

    void Add(TaskCallback callback);
    // Runs what was queued before the call. A callback that throws is logged, and the batch goes on.
    void RunBatch();

private:
    std::vector<TaskCallback> _tasks;
    std::mutex _lock;
};

}  // namespace Narvo
