#include "framework/client/modules/TimeAdjustService.h"

#include <stdexcept>

#include "engine/Log.h"
#include "framework/client/modules/Engine.h"
#include "framework/client/tasks/ScheduleService.h"
#include "framework/core/http/HttpUtils.h"
#include "framework/core/text/StringExtension.h"
#include "framework/core/time/TimeUtils.h"

namespace Narvo::Client {

constexpr std::uint32_t AdjustIntervalMs = 120'000;

void TimeAdjustService::OnCreate(const std::any& createParam) {
    Engine::Require<TimeAdjustService, ScheduleService>();
    _url = std::any_cast<const CreateParam&>(createParam).Url;
    ScheduleService::Instance().AddTask(0, AdjustIntervalMs, [this] { AdjustTime(); });
}

engine::Task<> TimeAdjustService::AdjustTime() {
    try {
        const auto result = co_await Core::HttpUtils::GetAsync(_url);
        const auto text = co_await result->ReadAsStringAsync();
        if (!text) throw std::runtime_error("The time service gave no answer");
        const std::int64_t serverMs = Core::StringExtension::AsLong(*text);
        engine::Log::Info("Update Server Time: {}", serverMs);
        Core::TimeUtils::UpdateServerTime(serverMs);
    } catch (const std::exception& error) {
        engine::Log::Exception(error);
    }
}

}  // namespace Narvo::Client
