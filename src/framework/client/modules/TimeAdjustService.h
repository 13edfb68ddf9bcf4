#pragma once

#include <string>

#include "engine/Task.h"
#include "framework/client/modules/IModule.h"

namespace Narvo::Client {

// Keeps the server-adjusted clock in step, by reading the server's time at once and every two minutes.
class TimeAdjustService : public IModule {
public:
    struct CreateParam {
        std::string Url;
    };

    void OnCreate(const std::any& createParam) override;
    // A failure is logged and leaves the clock as it was.
    engine::Task<> AdjustTime();

private:
    std::string _url;
};

}  // namespace Narvo::Client
