#include "framework/client/tasks/ScheduleService.h"

#include "framework/core/time/TimeUtils.h"

namespace Narvo::Client {

std::uint32_t ScheduleService::AddTask(std::int64_t delayTime, std::uint32_t intervalTime,
                                       std::function<void()> callback) {
    return _timer.AddTask(Core::TimeUtils::NowMs() + delayTime, intervalTime, std::move(callback));
}

}  // namespace Narvo::Client
