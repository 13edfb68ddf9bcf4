#pragma once

#include <string>

#include "framework/client/tasks/TaskExecutor.h"
#include "services/game-layer/startup/SceneInstance.h"

// Holds the recruitment notice of the loading screen. No service supplies one, so it stays empty.
class SDKConfigRecruit : public Narvo::Task, public Narvo::SDK::SceneInstance<SDKConfigRecruit> {
public:
    std::string DescText;

    bool Available() const { return !DescText.empty(); }

    std::string GetTaskName() const override { return "SDKConfigRecruit"; }
    void Run(Narvo::TaskExecutor& parent) override { parent.OnChildTaskCompleted(); }

protected:
    void WhenCreated() override { BecomeInstance(); }
};

// Holds a request for the player's log, which the hub acts on when Index is above 0. No service makes one.
class SDKConfigUploadLog : public Narvo::Task, public Narvo::SDK::SceneInstance<SDKConfigUploadLog> {
public:
    int Index = 0;

    void CompleteUploadLog() {}

    std::string GetTaskName() const override { return "SDKConfigUploadLog"; }
    void Run(Narvo::TaskExecutor& parent) override;

protected:
    void WhenCreated() override { BecomeInstance(); }

private:
    static engine::Routine WaitForAccountId();
};
