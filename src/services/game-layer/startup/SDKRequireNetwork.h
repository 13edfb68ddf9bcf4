#pragma once

#include <string>

#include "framework/client/tasks/TaskExecutor.h"

namespace Narvo::SDK {

// Anchors the server's time to the time since start-up. Without an answer the device's clock stands in.
class SDKRequireNetwork : public Task {
public:
    int timeout = 5;  // seconds

    std::string GetTaskName() const override { return "SDKRequireNetwork"; }
    void Run(TaskExecutor& parent) override;

private:
    void OnResponse(bool ok, const std::string& response);

    engine::Handle<TaskExecutor> _parent;
};

}  // namespace Narvo::SDK
