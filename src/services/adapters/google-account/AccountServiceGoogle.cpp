#include "services/adapters/google-account/AccountServiceGoogle.h"

#include "engine/Log.h"
#include "framework/client/settings/ProjectConfig.h"
#include "framework/core/JsonMembers.h"
#include "services/adapters/FalseOnFailure.h"
#include "services/module-layer/account/AccountApi.h"
#include "services/module-layer/account/AccountServiceManager.h"

namespace Narvo::Client::SDK::GoogleAccount {

using engine::Json;
namespace Log = engine::Log;

namespace {

Json SessionRequest() {
    return {{"Session", AccountApi::CurrentSession()}, {"GameId", ProjectConfig::GameId()}};
}

bool CheckAccepted(const char* operation, const RequestResult& result) {
    if (!result.Succeeded()) Log::Info("[Google] {} failed: {}, {}", operation, result.Code, result.Msg);
    return result.Succeeded();
}

engine::Task<bool> RequestUnbind() {
    co_return CheckAccepted("Unbind",
                            co_await AccountApi::Request<UnbindResult>("/Account/Google/Unbind", SessionRequest()));
}

}  // namespace

engine::Task<bool> AccountServiceGoogle::Login() {
    if (ConfigureOnce()) Log::Info("[Google] google_account_web_client_id " + _sdk->Configuration->WebClientId);
    Log::Info("[Google] Google Login");
    return FalseOnFailure(SignInAndLogin());
}

engine::Task<bool> AccountServiceGoogle::Logout() {
    Log::Info("[Google] Google Logout");
    _sdk->SignOut();
    co_return true;
}

engine::Task<bool> AccountServiceGoogle::Bind() {
    ConfigureOnce();
    Log::Info("[Google] Google Bind");
    return FalseOnFailure(SignInAndBind());
}

engine::Task<bool> AccountServiceGoogle::Unbind() {
    Log::Info("[Google] Unbind Start");
    return FalseOnFailure(RequestUnbind());
}

engine::Task<Json> AccountServiceGoogle::IsBind() {
    const auto result = co_await AccountApi::Request<GoogleIsBindResult>("/Account/Google/IsBind", SessionRequest());
    if (!CheckAccepted("IsBind", result) || !result.IsBind) co_return Json();
    co_return Json{{"Email", JsonMembers::TextOrNull(result.Email)}, {"Name", JsonMembers::TextOrNull(result.Name)}};
}

bool AccountServiceGoogle::ConfigureOnce() {
    if (_sdk->Configuration) return false;
    _sdk->Configuration = GoogleSignInConfiguration{
        .WebClientId = ProjectConfig::GetConfig<std::string>("google_account_web_client_id", ""),
        .UseGameSignIn = false,
        .RequestEmail = true,
        .RequestIdToken = true,
    };
    return true;
}

engine::Task<bool> AccountServiceGoogle::SignInAndLogin() {
    const GoogleUser user = co_await _sdk->SignIn();
    const Json request{{"IdToken", user.IdToken}, {"GameId", ProjectConfig::GameId()}};
    const auto result = co_await AccountApi::Request<LoginResult>("/Account/Google/Login", request);
    Log::Info("[Google] response LoginResult");
    if (!CheckAccepted("Login", result)) co_return false;
    AccountServiceManager::Instance().SetAccount(result.AccountId, result.Session);
    co_return true;
}

engine::Task<bool> AccountServiceGoogle::SignInAndBind() {
    const GoogleUser user = co_await _sdk->SignIn();
    Json request{{"IdToken", user.IdToken}};
    request.update(SessionRequest());
    co_return CheckAccepted("Bind", co_await AccountApi::Request<BindResult>("/Account/Google/Bind", request));
}

}  // namespace Narvo::Client::SDK::GoogleAccount
