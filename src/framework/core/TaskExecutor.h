#pragma once

#include <memory>
#include <vector>

#include "engine/Task.h"

namespace Narvo::Core {

// A start-up step that can be awaited and says whether it succeeded.
class ITask {
public:
    virtual ~ITask() = default;
    virtual int Order() const = 0;
    virtual engine::Task<bool> Run() = 0;
};

// Runs its tasks one after the other, the lowest order first, and stops at the first that fails.
class TaskExecutor : public ITask {
public:
    void AddTask(std::shared_ptr<ITask> task) { _tasks.push_back(std::move(task)); }
    void Clear() { _tasks.clear(); }

    int Order() const override { return 0; }
    engine::Task<bool> Run() override;

private:
    std::vector<std::shared_ptr<ITask>> _tasks;
};

}  // namespace Narvo::Core
