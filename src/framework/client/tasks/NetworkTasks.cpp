#include "framework/client/tasks/NetworkTasks.h"

#include "framework/client/modules/EventManager.h"
#include "framework/client/settings/ProjectConfig.h"
#include "framework/client/tasks/RetryTaskService.h"
#include "framework/core/http/HttpUtils.h"

namespace Narvo::Client {
namespace {

constexpr int MaxRetries = 3;
constexpr float RetryDelaySeconds = 2;
constexpr int SettingsTimeoutSeconds = 10;
constexpr int ProbeTimeoutSeconds = 2;

engine::Task<bool> FetchSettings(std::string url) {
    const engine::Json request{{"GameId", ProjectConfig::GameId()}};
    const auto reply = co_await Core::HttpUtils::RequestApiAsync(url, request, false, SettingsTimeoutSeconds);
    ProjectConfig::SetConfigs(Core::JsonMapping::Parse(reply.at("Config").get<std::string>()));
    co_return true;
}

engine::Task<bool> Probe(std::string url) {
    const auto result = co_await Core::HttpUtils::GetAsync(url, {}, ProbeTimeoutSeconds);
    if (!result->IsSuccess()) Core::Log::Error("[RequireNetwork] Request network failed");
    co_return result->IsSuccess();
}

// An attempt that threw would end the retries without an outcome.
engine::Task<bool> Settle(engine::Task<bool> attempt, engine::CompletionSource<bool> outcome) {
    try {
        if (!co_await attempt) co_return false;
    } catch (const std::exception& error) {
        Core::Log::Exception(error);
        co_return false;
    }
    outcome.SetResult(true);
    co_return true;
}

}  // namespace

engine::Task<bool> NetworkTask::Run() {
    const engine::CompletionSource<bool> outcome;
    const auto tryOnce = [attempt = _attempt, url = _url, outcome] { return Settle(attempt(url), outcome); };
    const auto giveUp = [outcome] {
        EventManager::Instance().SendMessage(NetworkErrorEvent());
        outcome.SetResult(false);
    };
    RetryTaskService::Instance().AddTask(MaxRetries, RetryDelaySeconds, tryOnce, giveUp);
    return outcome.GetTask();
}

RequestRemoteProjectConfig::RequestRemoteProjectConfig(int order, std::string url)
    : NetworkTask(order, std::move(url), FetchSettings) {}

RequireNetwork::RequireNetwork(int order, std::string url) : NetworkTask(order, std::move(url), Probe) {}

}  // namespace Narvo::Client
