/*
 * Sends a sign of life for the signed-in account and hands the gathered play time to the
 * analytics. Update adds up the frame times, and Tick reports and clears them. Each Tick also
 * schedules the next, so the one call in Run keeps the cycle going.
 */
#include "services/game-layer/startup/SDKOnlineTick.h"

#include <utility>

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "framework/client/http/HttpService.h"
#include "framework/client/settings/Environment.h"
#include "framework/client/settings/Settings.h"
#include "framework/client/tasks/DelayTaskService.h"
#include "services/GameLink.h"
#include "services/game-layer/analytics/AppEventManager.h"

namespace Narvo::SDK {

namespace {

// A frame this long means that the game was suspended, not played.
constexpr float SuspendedFrameSeconds = 10;
constexpr int TimeoutSeconds = 5;

void SendTick(const std::string& accountId) {
    using engine::Http::Escape;
    const auto& application = engine::Application::Info();
    const std::string url =
        fmt::format("{}/account/tick?accountId={}&appVersion={}&packageName={}&channel={}",
                    Settings::Current().TickHost, Escape(accountId), Escape(application.Version),
                    Escape(application.Identifier), Escape(Environment::GetValue("channel_id", "unknown")));
    // The reply is ignored and a lost tick is not repeated.
    HttpService::Instance().AsyncGet(
        url, [](bool, const std::string&) {}, TimeoutSeconds);
}

}  // namespace

void SDKOnlineTick::Run(TaskExecutor& parent) {
    Environment::SetValue("sdk_online_tick", true);
    Tick();
    // Frames before this point are not counted as play.
    _onlineValid = true;
    parent.OnChildTaskCompleted();
}

void SDKOnlineTick::Update() {
    const float frameSeconds = engine::Clock::UnscaledDeltaTime();
    // Unscaled time keeps the count right when the game runs slowed or paused. A frame of 12
    // seconds is dropped whole, not cut to the limit.
    if (_onlineValid && frameSeconds < SuspendedFrameSeconds) _onlineTime += frameSeconds;
}

void SDKOnlineTick::Tick() {
    engine::Log::Info("Online Tick");
    // Without an account no request is sent, but the play time below is still reported.
    if (const std::string accountId = GameLink::AccountId().value_or(""); !accountId.empty()) SendTick(accountId);
    // The first Tick, made by Run, finds 0 here and reports nothing. Later ones read and clear the
    // time in one step, and the cast cuts 299.7 to 299.
    if (_onlineTime > 0)
        AppEventManager::Instance().UpdateOnlineTime(static_cast<int>(std::exchange(_onlineTime, 0.0F)));
    DelayTaskService::Instance().Run(tickTime, engine::Listener<>{this, &SDKOnlineTick::Tick});
}

}  // namespace Narvo::SDK
