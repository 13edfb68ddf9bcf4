#pragma once

#include <string>

#include "framework/client/tasks/TaskExecutor.h"
#include "services/game-layer/startup/SceneInstance.h"

namespace Narvo::SDK {

// Finds out the player's country. It becomes the instance when it runs, and start-up doesn't wait for its look-up.
class SDKLocation : public Task, public SceneInstance<SDKLocation> {
public:
    // The look-up's reply.
    struct IpApiData {
        std::string country_code;
    };

    std::string GetTaskName() const override { return "SDKLocation"; }
    void Run(TaskExecutor& parent) override;

    // The SIM card's country, else the one looked up, else the locale's.
    std::string CountryCode() const;

private:
    void OnResponse(bool ok, const std::string& response);

    std::string countryCode;
    bool _init = false;
};

}  // namespace Narvo::SDK
