/*
 * Signs in with a user name and password at the account service. The parameterless Login chains
 * the two static requests, registration and then login, and an accepted login stores the account
 * id and session in AccountServiceManager. The binding methods log their call and send no request
 * of their own.
 */
#include "services/adapters/normal/AccountServiceNormal.h"

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "framework/client/settings/ProjectConfig.h"
#include "framework/client/settings/Settings.h"
#include "services/module-layer/account/AccountApi.h"
#include "services/module-layer/account/AccountServiceManager.h"

namespace Narvo::Client::SDK::Normal {

using engine::Json;
namespace Log = engine::Log;

namespace {

// The part of the body that registration and login have in common.
Json Credentials(const std::string& account, const std::string& password) {
    return {{"GameId", ProjectConfig::GameId()}, {"Username", account}, {"Password", password}};
}

}  // namespace

engine::Task<bool> AccountServiceNormal::Login() {
    const std::string password = Settings::Current().AccountPassword;
    // The returned bool is dropped, so a refused registration still leads to the login. A request
    // that fails outright is different: its exception leaves this coroutine and the login isn't
    // tried.
    co_await Register(engine::Preferences::GetString("Username"), password);
    co_return co_await Login(engine::Preferences::GetString("Username"), password);
}

// The texts are taken by value, so the coroutine owns them and the caller's strings may go before
// the task ends.
engine::Task<bool> AccountServiceNormal::Register(std::string account, std::string password) {
    const auto result =
        co_await AccountApi::Request<RequestResult>("/Account/Normal/Register", Credentials(account, password));
    Log::Info(result.Succeeded() ? "RegisterSucc" : "RegisterFailed: " + result.Msg);
    co_return result.Succeeded();
}

engine::Task<bool> AccountServiceNormal::Login(std::string account, std::string password) {
    Json request = Credentials(account, password);
    // Belongs to the login body alone, hence added here and not in Credentials.
    request["DeviceInfo"] = "";
    const auto result = co_await AccountApi::Request<LoginResult>("/Account/Normal/Login", request);
    if (!result.Succeeded()) {
        Log::Info("LoginFailed: " + result.Msg);
        co_return false;
    }
    // Reached only by an accepted login; a refusal leaves the manager's account as it was. It
    // comes before the result, so whoever sees true can already use the session.
    AccountServiceManager::Instance().SetAccount(result.AccountId, result.Session);
    Log::Info("LoginSucc");
    co_return true;
}

engine::Task<bool> AccountServiceNormal::Bind() {
    Log::Info("Bind");
    co_return true;
}

engine::Task<bool> AccountServiceNormal::Unbind() {
    Log::Info("Unbind");
    co_return true;
}

engine::Task<Json> AccountServiceNormal::IsBind() {
    Log::Info("IsBind");
    // Hands on the base class's task as it is, without a coroutine of its own.
    return SilentAccountService::IsBind();
}

}  // namespace Narvo::Client::SDK::Normal
