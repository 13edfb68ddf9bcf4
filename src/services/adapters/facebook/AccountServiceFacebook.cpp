#include "services/adapters/facebook/AccountServiceFacebook.h"

#include <stdexcept>

#include "engine/Log.h"
#include "framework/client/settings/ProjectConfig.h"
#include "framework/core/JsonMembers.h"
#include "services/adapters/FalseOnFailure.h"
#include "services/module-layer/account/AccountApi.h"
#include "services/module-layer/account/AccountServiceManager.h"

namespace Narvo::Client::SDK::Facebook {

using engine::Json;
namespace Log = engine::Log;

namespace {

bool CheckAccepted(const RequestResult& result) {
    if (!result.Succeeded()) Log::Error("[Fackbook] Login failed: {}, {}", result.Code, result.Msg);
    return result.Succeeded();
}

}  // namespace

engine::Task<bool> AccountServiceFacebook::Login() {
    if (!co_await ShowLoginDialog()) co_return false;
    co_return co_await FalseOnFailure(LoginCallback());
}

engine::Task<bool> AccountServiceFacebook::Logout() {
    _sdk->LogOut();
    co_return true;
}

engine::Task<bool> AccountServiceFacebook::Bind() {
    if (!co_await ShowLoginDialog()) co_return false;
    co_return co_await FalseOnFailure(LoginForBindCallback());
}

engine::Task<bool> AccountServiceFacebook::Unbind() {
    Log::Info("[Fackbook] Unbind Start");
    return FalseOnFailure(RequestUnbind());
}

engine::Task<Json> AccountServiceFacebook::IsBind() {
    Log::Info("[Facebook] IsBind Start");
    const Json request{{"Session", AccountApi::CurrentSession()}, {"GameId", ProjectConfig::GameId()}};
    const auto result = co_await AccountApi::Request<FacebookIsBindResult>("/Account/Facebook/IsBind", request);
    if (!result.Succeeded()) Log::Info("[Facebook] IsBind failed: {}, {}", result.Code, result.Msg);
    if (!result.Succeeded() || !result.IsBind) co_return Json();
    co_return Json{{"UserId", JsonMembers::TextOrNull(result.UserId)}, {"Name", JsonMembers::TextOrNull(result.Name)}};
}

engine::Task<bool> AccountServiceFacebook::ShowLoginDialog() {
    const engine::CompletionSource<> dialog;
    _sdk->LogInWithReadPermissions({"public_profile"}, [dialog] { dialog.SetResult(); });
    co_await dialog.GetTask();
    if (!_sdk->IsLoggedIn()) Log::Info("[Fackbook] User cancelled login");
    co_return _sdk->IsLoggedIn();
}

engine::Task<bool> AccountServiceFacebook::LoginCallback() {
    Log::Info("[Fackbook] Facebook logined, UserId: " + Token().UserId);
    const auto result =
        co_await AccountApi::Request<LoginResult>("/Account/Facebook/Login", TokenRequest(/*withSession=*/false));
    if (!CheckAccepted(result)) co_return false;
    AccountServiceManager::Instance().SetAccount(result.AccountId, result.Session);
    co_return true;
}

engine::Task<bool> AccountServiceFacebook::LoginForBindCallback() {
    Log::Info("[Fackbook] Bind start");
    const AccessToken token = Token();
    Log::Info("[Fackbook] Facebook bind, UserId: " + token.UserId);
    for (const std::string& permission : token.Permissions) Log::Info("Get permission: " + permission);
    co_return CheckAccepted(
        co_await AccountApi::Request<BindResult>("/Account/Facebook/Bind", TokenRequest(/*withSession=*/true)));
}

engine::Task<bool> AccountServiceFacebook::RequestUnbind() {
    const auto result =
        co_await AccountApi::Request<UnbindResult>("/Account/Facebook/Unbind", TokenRequest(/*withSession=*/true));
    if (!result.Succeeded()) Log::Info("[Facebook] Unbind failed: {}, {}", result.Code, result.Msg);
    co_return result.Succeeded();
}

AccessToken AccountServiceFacebook::Token() const {
    if (auto token = _sdk->CurrentAccessToken()) return std::move(*token);
    throw std::runtime_error("There is no Facebook access token");
}

Json AccountServiceFacebook::TokenRequest(bool withSession) const {
    const AccessToken token = Token();
    Json request{{"AppId", _sdk->AppId()}, {"UserId", token.UserId}, {"Token", token.TokenString}};
    if (withSession) request["Session"] = AccountApi::CurrentSession();
    request["GameId"] = ProjectConfig::GameId();
    return request;
}

}  // namespace Narvo::Client::SDK::Facebook
