#pragma once

#include <cstdint>
#include <functional>

#include "framework/client/modules/IModule.h"
#include "framework/core/Singleton.h"
#include "framework/core/time/Timer.h"

namespace Narvo::Client {

// Runs callbacks later, once or repeatedly, by the server-adjusted clock.
class ScheduleService : public IModule, public ModuleSingleton<ScheduleService> {
public:
    // Both times are milliseconds; an interval of 0 means once.
    std::uint32_t AddTask(std::int64_t delayTime, std::uint32_t intervalTime, std::function<void()> callback);
    void CancelTask(std::uint32_t timerId) { _timer.CancelTask(timerId); }

    void OnUpdate() override { _timer.Tick(); }

private:
    Core::Timer _timer;
};

}  // namespace Narvo::Client
