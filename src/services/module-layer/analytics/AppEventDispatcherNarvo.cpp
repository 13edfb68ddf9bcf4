/*
 * Builds a JSON record for each overridden hook and posts it to the configured address. A hook
 * gathers the members special to its event, and Send puts them on top of the common fields. Values
 * come from the report's arguments first, with a default or a device value where one is missing.
 * Hooks that are not overridden here post nothing.
 */
#include "services/module-layer/analytics/AppEventDispatcherNarvo.h"

#include "engine/Application.h"
#include "engine/Json.h"
#include "framework/client/settings/ProjectConfig.h"
#include "framework/core/http/HttpUtils.h"
#include "framework/core/time/TimeUtils.h"
#include "services/DeviceInfo.h"
#include "services/module-layer/Platform.h"
#include "services/module-layer/account/AccountServiceManager.h"

namespace Narvo::Client::SDK::Narvo {

using engine::Application;
using engine::Json;

namespace {

constexpr int TimeoutSeconds = 10;
constexpr int RewardedVideo = 1;

// An empty or unset address turns reporting off: it returns before a record is built. The
// request's result is not looked at, so a failed post goes unnoticed by the hooks.
void Send(const char* eventName, const AnalyticsArgs& args, const Json& members) {
    const auto url = ProjectConfig::GetConfig<std::string>(ProjectConfig::AppEventUrlKey, "");
    if (url.empty()) return;
    // The manager leaves ServerId out of a report until a server is selected, and the record then
    // carries 0. AccountId falls back to the account service in the same way.
    Json record{
        {"EventName", eventName},
        {"AccountId", ArgumentOr(args, "AccountId", AccountServiceManager::Instance().AccountId)},
        {"Gbid", ArgumentOr(args, "Gbid", "")},
        {"ServerId", ArgumentOr(args, "ServerId", 0)},
        {"GameId", ProjectConfig::GameId()},
    };
    record.update(members);
    Core::HttpUtils::RequestApiAsync(url, record, /*sign=*/false, TimeoutSeconds);
}

Json Country(const AnalyticsArgs& args) {
    return ArgumentOr(args, "Country", Platforms::Platform::GetCountryCode());
}

// Registering and signing in send the same members and differ just in the name of the time field,
// which the caller passes as timeKey: "RegisterTime" or "LoginTime".
Json SignInMembers(const char* timeKey, const AnalyticsArgs& args) {
    return {
        {timeKey, Core::TimeUtils::Now()},
        {"LoginType", ArgumentOr(args, "LoginType", "Unknown")},
        {"Ip", ""},
        {"DeviceId", Application::DeviceId()},
        {"Version", Application::Info().Version},
        {"PhoneType", Application::Info().Platform},
        {"PhoneSystem", DeviceInfo::OperatingSystem()},
        {"Country", Country(args)},
    };
}

Json PlacementMembers(const AnalyticsArgs& args) {
    return {{"AdType", RewardedVideo}, {"From", ArgumentOr(args, "From", "unset")}};
}

}  // namespace

void AppEventDispatcherNarvo::OnRegister(const AnalyticsArgs& args) {
    Send("register", args, SignInMembers("RegisterTime", args));
}

void AppEventDispatcherNarvo::OnLogin(const AnalyticsArgs& args) {
    Send("login", args, SignInMembers("LoginTime", args));
}

// A key missing from the arguments is sent as 0, so the record has all three members in every
// case.
void AppEventDispatcherNarvo::OnGameProgress(const AnalyticsArgs& args) {
    Json members;
    for (const char* key : {"BigKey", "SubKey", "SubValue"}) members[key] = ArgumentOr(args, key, 0);
    Send("client_progress", args, members);
}

// Loading isn't tied to a placement and the manager passes no From here, so PlacementMembers is
// not used.
void AppEventDispatcherNarvo::OnRewardVideoAdPrepareSucc(const AnalyticsArgs& args) {
    Send("ad_prepare_succ", args, {{"AdType", RewardedVideo}});
}

void AppEventDispatcherNarvo::OnRewardVideoAdPrepareFiled(const AnalyticsArgs& args) {
    Send("ad_prepare_failed", args, {{"AdType", RewardedVideo}});
}

void AppEventDispatcherNarvo::OnRewardVideoAdOpened(const AnalyticsArgs& args) {
    Send("ad_opened", args, PlacementMembers(args));
}

void AppEventDispatcherNarvo::OnRewardVideoAdRewarded(const AnalyticsArgs& args) {
    Send("ad_rewarded", args, PlacementMembers(args));
}

// The manager itself supplies From and Revenue. Network has to come from the caller's own pairs,
// and is "unset" without them.
void AppEventDispatcherNarvo::OnRewardVideoAdPaied(const AnalyticsArgs& args) {
    Json members = PlacementMembers(args);
    members["Country"] = Country(args);
    members["Network"] = ArgumentOr(args, "Network", "unset");
    members["Revenue"] = ArgumentOr(args, "Revenue", 0);
    Send("ad_paied", args, members);
}

}  // namespace Narvo::Client::SDK::Narvo
