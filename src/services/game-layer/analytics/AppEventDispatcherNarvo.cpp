#include "services/game-layer/analytics/AppEventDispatcherNarvo.h"

#include "engine/Application.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "framework/client/Platform.h"
#include "framework/client/http/NarvoHttpService.h"
#include "framework/client/settings/Environment.h"
#include "framework/client/settings/Settings.h"
#include "services/DeviceInfo.h"
#include "services/game-layer/analytics/AppEventManager.h"
#include "services/game-layer/startup/SDKLocation.h"

namespace Narvo::SDK::ThirdPart::Narvo::AppEvent {

using engine::Json;

namespace {

enum class AdType { RewardedVideo = 1, Banner = 2, AppOpen = 3 };

// Every record but the sign-in begins with its name and this device's id.
void Send(const char* eventName, const Json& members) {
    Json record{{"event_name", eventName}, {"did", Platform::GetDeviceId()}};
    record.update(members);
    AppEventDispatcherNarvo::OnEvent(std::move(record));
}

void SendAdPrepared(AdType type) {
    Send("ad_prepare_succ", {{"ad_type", type}});
}

void SendAdNotPrepared(AdType type, const AnalyticsArgs& args) {
    Send("ad_prepare_failed", {{"error_id", ArgumentOr(args, "error_id", -1)}, {"ad_type", type}});
}

void SendAdShown(const char* eventName, AdType type, const AnalyticsArgs& args) {
    Send(eventName, {{"from", ArgumentOr(args, "from", "")}, {"ad_type", type}});
}

}  // namespace

std::string AppEventDispatcherNarvo::URL() {
    return Settings::Current().AppEventUrl();
}

void AppEventDispatcherNarvo::InitOnRuntime() {
    AppEventManager::Instance().AddDispatcher(std::make_shared<AppEventDispatcherNarvo>());
}

void AppEventDispatcherNarvo::OnEvent(Json record) {
    NarvoHttpService::Instance().Request(URL(), record, [](const Json&) { engine::Log::Info("Request Responsed"); });
}

void AppEventDispatcherNarvo::OnLogin(const AnalyticsArgs& args) {
    OnEvent({
        {"event_name", "login"},
        {"account_id", ArgumentOr(args, "account_id", "")},
        {"login_type", ArgumentOr(args, "login_type", 0)},
        {"did", ArgumentOr(args, "device_id", "")},
        {"idfa", Environment::GetValue("idfa", "")},
        {"channel", Environment::GetValue("channel_id", "")},
        {"country", SDKLocation::Instance().CountryCode()},
        {"device_type", DeviceInfo::Model()},
        {"os_version", DeviceInfo::OperatingSystem()},
        {"version", engine::Application::Info().Version},
    });
}

void AppEventDispatcherNarvo::OnUpdateOnlineTime(const AnalyticsArgs& args) {
    Send("update_online_time", {{"online_time", ArgumentOr(args, "online_time", 0)}});
}

void AppEventDispatcherNarvo::OnMoneyChanged(const AnalyticsArgs& args) {
    Send("money_changed", {
                              {"money_type", ArgumentOr(args, "money_type", "unknown")},
                              {"old", ArgumentOr(args, "old", 0)},
                              {"delta", ArgumentOr(args, "delta", 0)},
                              {"current", ArgumentOr(args, "current", 0)},
                              {"reason", ArgumentOr(args, "reason", "unknown")},
                          });
}

void AppEventDispatcherNarvo::OnStagePass(const AnalyticsArgs& args) {
    Send("stage_pass", {{"stage_id", ArgumentOr(args, "stageId", 0)}});
}

void AppEventDispatcherNarvo::OnRewardVideoAdPrepareSucc(const AnalyticsArgs&) {
    SendAdPrepared(AdType::RewardedVideo);
}

void AppEventDispatcherNarvo::OnRewardVideoAdPrepareFiled(const AnalyticsArgs& args) {
    SendAdNotPrepared(AdType::RewardedVideo, args);
}

void AppEventDispatcherNarvo::OnRewardVideoAdOpened(const AnalyticsArgs& args) {
    SendAdShown("ad_opened", AdType::RewardedVideo, args);
}

void AppEventDispatcherNarvo::OnRewardVideoAdRewarded(const AnalyticsArgs& args) {
    SendAdShown("ad_rewarded", AdType::RewardedVideo, args);
}

void AppEventDispatcherNarvo::OnRewardVideoAdPaied(const AnalyticsArgs& args) {
    Send("ad_paied", {
                         {"revenue", ArgumentOr(args, "revenue", 0)},
                         {"country", Platform::GetCountryCode()},
                         {"network", ArgumentOr(args, "network", "unset")},
                     });
}

void AppEventDispatcherNarvo::OnBannerAdPrepareSucc(const AnalyticsArgs&) {
    SendAdPrepared(AdType::Banner);
}

void AppEventDispatcherNarvo::OnBannerAdPrepareFiled(const AnalyticsArgs& args) {
    SendAdNotPrepared(AdType::Banner, args);
}

void AppEventDispatcherNarvo::OnBannerAdOpened(const AnalyticsArgs& args) {
    SendAdShown("ad_opened", AdType::Banner, args);
}

void AppEventDispatcherNarvo::OnAppOpenAdOpened(const AnalyticsArgs& args) {
    SendAdShown("ad_opened", AdType::AppOpen, args);
}

void AppEventDispatcherNarvo::OnAppOpenAdPrepareSucc(const AnalyticsArgs&) {
    SendAdPrepared(AdType::AppOpen);
}

void AppEventDispatcherNarvo::OnAppOpenAdPrepareFailed(const AnalyticsArgs& args) {
    SendAdNotPrepared(AdType::AppOpen, args);
}

void AppEventDispatcherNarvo::OnAppOpenAdPaid(const AnalyticsArgs& args) {
    SendAdShown("ad_rewarded", AdType::AppOpen, args);
}

}  // namespace Narvo::SDK::ThirdPart::Narvo::AppEvent
