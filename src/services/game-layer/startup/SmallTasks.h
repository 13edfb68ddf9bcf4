#pragma once

#include <string>
#include <vector>

#include "framework/client/tasks/TaskExecutor.h"
#include "services/game-layer/account/AccountServiceManager.h"

namespace Narvo::SDK {

// Starts a silent sign-in for each listed kind of account, and doesn't wait for them.
class SDKAutoLogin : public Task {
public:
    std::vector<AccountServiceManager::AccountServiceType> autoLoginAccountServiceList;

    std::string GetTaskName() const override { return "SDKAutoLogin"; }
    void Run(TaskExecutor& parent) override;
};

// The chain's place for a privacy prompt. This platform asks for none.
class SDKRequestPrivacy : public Task {
public:
    std::string GetTaskName() const override { return "SDKRequestPrivacy"; }
    void Run(TaskExecutor& parent) override { parent.OnChildTaskCompleted(); }
};

// In the international build, asks about the player's region and waits up to a minute for an answer that it ignores.
class SDKCheckChineseIp : public Task {
public:
    std::string GetTaskName() const override { return "SDKCheckChineseIp"; }
    void Run(TaskExecutor& parent) override;
};

// Puts the advertising id into the environment.
class SDKIDFA : public Task {
public:
    std::string GetTaskName() const override { return "SDKIDFA"; }
    void Run(TaskExecutor& parent) override;
};

}  // namespace Narvo::SDK
