/*
 * Awaits start-up steps one at a time, logs the start and result of each, and ends the run at the
 * first false.
 */
#include "framework/core/TaskExecutor.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/TypeName.h"
#include "framework/core/Log.h"
#include "framework/core/text/StringUtils.h"

namespace Narvo::Core {

engine::Task<bool> TaskExecutor::Run() {
    // The sort is stable, so tasks of equal order run in the order in which they were added.
    std::ranges::stable_sort(_tasks, {}, &ITask::Order);
    const auto tasks = _tasks;  // the executor may change, or go, while a task is awaited
    for (const auto& entry : tasks) {
        ITask& task = *entry;
        // The typeid of a reference names the task's concrete class, not ITask.
        const std::string name = engine::TypeName(typeid(task));
        Log::Info("[Narvo.Core] Begin Run Task: " + name);
        const bool result = co_await task.Run();
        Log::Info(fmt::format("[Narvo.Core] Run Task Completed: {}, Result: {}", name, StringUtils::ToText(result)));
        if (!result) {
            Log::Error("[Narvo.Core] Run Task " + name + " Failed");
            co_return false;
        }
    }
    co_return true;
}

}  // namespace Narvo::Core
