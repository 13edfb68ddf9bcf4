/*
 * Fetches the server's time during start-up and stores it next to the local clock's reading on
 * arrival of the reply. The server's time at a later moment is then the stored time plus the real
 * time passed since. The chain waits for this task, because completion is reported only in
 * OnResponse.
 */
#include "services/game-layer/startup/SDKRequireNetwork.h"

#include <cmath>

#include "engine/Clock.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "framework/client/http/HttpService.h"
#include "framework/client/settings/Environment.h"
#include "framework/client/settings/Settings.h"
#include "framework/core/JsonMembers.h"
#include "framework/core/time/TimeUtils.h"

namespace Narvo::SDK {

namespace {

// Halves go to the even neighbour.
std::optional<std::int64_t> ReadServerSeconds(const std::string& response) {
    constexpr double LatestMs = 253'402'300'799'000;  // the end of the year 9999
    const auto now = JsonMembers::FindNumber(JsonMembers::ParseOrNull(response), "now");
    // The bound also keeps the rounded value well inside 64 bits.
    if (!now || std::abs(*now) > LatestMs) return std::nullopt;
    // For example, 2600 ms gives 3, while 1500 ms and 2500 ms both give 2.
    return std::llrint(*now / 1000);
}

}  // namespace

void SDKRequireNetwork::Run(TaskExecutor& parent) {
    Environment::SetValue("sdk_requre_network", true);
    // Kept because the reply comes after Run has returned.
    _parent = parent;
    HttpService::Instance().AsyncGet(Settings::Current().ApiHost + "/time.php",
                                     engine::Listener<bool, const std::string&>{this, &SDKRequireNetwork::OnResponse},
                                     timeout);
}

void SDKRequireNetwork::OnResponse(bool, const std::string& response) {
    TimeUtils::AppStartTimeInSec = ReadServerSeconds(response).value_or(TimeUtils::Now());
    // Read right after the time above, so that the two describe the same moment. A delay between
    // them would shift every time derived from the pair.
    TimeUtils::RealTimeSinceStart = static_cast<float>(engine::Clock::RealTime());
    engine::Log::Info("TimeUtils.RealTimeSinceStart {}", TimeUtils::RealTimeSinceStart);
    engine::Log::Info("TimeUtils.AppStartTimeInSec {}", TimeUtils::AppStartTimeInSec);
    _parent->OnChildTaskCompleted();
}

}  // namespace Narvo::SDK
