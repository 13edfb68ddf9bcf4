#pragma once

#include <string>

#include "framework/client/EventManager.h"
#include "framework/client/tasks/TaskExecutor.h"

namespace Narvo::SDK {

// Holds the chain while the player is told of an update. After a forced update or a failed check it holds it for good.
class SDKCheckVersion : public Task {
public:
    struct Event {
        static constexpr const char* ShowForceUpdateTip = "__ShowForceUpdateTip";
        static constexpr const char* ShowAskUpdateTip = "__ShowAskUpdateTip";
        static constexpr const char* ShowGetVersionInfoFailedTip = "__ShowGetVersionInfoFailedTip";
        static constexpr const char* ForceUpdate = "__ForceUpdate";
        // Argument: whether to update now.
        static constexpr const char* AskUpdate = "__AskUpdate";
    };

    std::string GetTaskName() const override { return "SDKCheckVersion"; }
    void Run(TaskExecutor& parent) override;

protected:
    void WhenStarted() override;

private:
    void CheckVersion();
    void Prompt(const char* event);
    void OnForceUpdate();
    void OnAskUpdate(const EventArgs& args);

    engine::Handle<TaskExecutor> _parent;
    bool _updateOffered = false;
};

}  // namespace Narvo::SDK
