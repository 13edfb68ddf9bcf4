#pragma once

#include <string>

#include "framework/client/tasks/TaskExecutor.h"

namespace Narvo::SDK {

// Tells the tick service every five minutes that the account is playing, and reports the time played since.
class SDKOnlineTick : public Task {
public:
    float tickTime = 300;

    std::string GetTaskName() const override { return "SDKOnlineTick"; }
    void Run(TaskExecutor& parent) override;

private:
    void Update() override;
    void Tick();

    float _onlineTime = 0;
    bool _onlineValid = false;
};

}  // namespace Narvo::SDK
