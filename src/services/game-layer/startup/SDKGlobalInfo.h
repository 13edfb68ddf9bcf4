#pragma once

#include <array>
#include <string>
#include <utility>

#include "framework/client/settings/Environment.h"
#include "framework/client/tasks/TaskExecutor.h"

namespace Narvo::SDK {

// Fills the environment: from the packed resource when it is created, and with the fixed values when it runs.
class SDKGlobalInfo : public Task {
public:
    // The analytics dispatchers that the resource cannot switch.
    static constexpr std::array<std::pair<const char*, bool>, 5> AppEventDic{{
        {"AppEventDispatcherAppsFlyer", false},
        {"AppEventDispatcherFacebook", false},
        {"AppEventDispatcherFirebase", true},
        {"AppEventDispatcherTapDB", false},
        {"AppEventDispatcherThinkingData", false},
    }};

    // From the text of a JSON object to the resource's text, and back.
    static std::string EncryEnvironData(const std::string& objectText);
    static std::string DecryEnvironData(const std::string& resource) { return Environment::DecodeResource(resource); }
    static void SetJsonObjectToEnvironment(const engine::Json& object) { Environment::SetValues(object); }

    std::string GetTaskName() const override { return "SDKGlobalInfo"; }
    void Run(TaskExecutor& parent) override;

protected:
    void WhenCreated() override { LoadEnvironment(); }

private:
    static void LoadEnvironment();
};

}  // namespace Narvo::SDK
