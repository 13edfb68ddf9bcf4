#include "services/module-layer/account/BuiltInAccountServices.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "framework/client/settings/ProjectConfig.h"
#include "framework/core/IdGenerator.h"
#include "framework/core/JsonMembers.h"
#include "services/ReplySummary.h"
#include "services/module-layer/account/AccountApi.h"
#include "services/module-layer/account/AccountServiceManager.h"

namespace Narvo::Client::SDK {

using engine::Json;
namespace Log = engine::Log;

namespace {

Json DeviceRequest() {
    return {{"GameId", ProjectConfig::GameId()}, {"DeviceId", engine::Application::DeviceId()}};
}

// The operation, "Bind" or "Unbind", names both the path and the log lines.
engine::Task<bool> ChangeDeviceBinding(std::string operation) {
    Log::Info(operation);
    Json request = DeviceRequest();
    request["AccountId"] = JsonMembers::TextOrNull(AccountServiceManager::Instance().AccountId);
    request["Session"] = AccountApi::CurrentSession();
    const RequestResult result(co_await AccountApi::Post("/Account/Device/" + operation, request));
    if (result.Succeeded()) Log::Info(operation + " succ");
    co_return result.Succeeded();
}

}  // namespace

engine::Task<bool> SilentAccountService::Logout() {
    Log::Info("Logout");
    AccountServiceManager::Instance().SetAccount(std::nullopt, std::nullopt);
    co_return true;
}

engine::Task<Json> SilentAccountService::IsBind() {
    co_return Json();
}

engine::Task<bool> AccountServiceDevice::SilentLogin() {
    Log::Info("SilentLogin");
    const Json reply = co_await AccountApi::Post("/Account/Device/Login", DeviceRequest());
    const LoginResult result(reply);
    if (!result.Succeeded()) {
        Log::Info("Login failed: " + SummarizeReply(reply));
        co_return false;
    }
    Log::Info("Login succ: AccountId: " + result.AccountId);
    AccountServiceManager::Instance().SetAccount(result.AccountId, result.Session);
    co_return true;
}

engine::Task<bool> AccountServiceDevice::Bind() {
    return ChangeDeviceBinding("Bind");
}

engine::Task<bool> AccountServiceDevice::Unbind() {
    return ChangeDeviceBinding("Unbind");
}

engine::Task<bool> AccountServiceLocal::SilentLogin() {
    Log::Info("SilentLogin");
    AccountServiceManager::Instance().SetAccount(engine::Application::DeviceId(), Core::IdUtils::GenerateUUID());
    co_return true;
}

}  // namespace Narvo::Client::SDK
