/*
 * Connects the Facebook SDK to the shared account requests. Login and Bind first show the SDK's
 * dialog, then send the access token as proof; Unbind sends the current token without a dialog.
 * The token is read from the SDK when needed and not stored here. A missing token throws inside a
 * coroutine, which FalseOnFailure turns into a logged false.
 */
#include "services/adapters/facebook/AccountServiceFacebook.h"

#include <stdexcept>

#include "engine/Log.h"
#include "framework/core/JsonMembers.h"

namespace Narvo::Client::SDK::Facebook {

using engine::Json;
namespace Log = engine::Log;

namespace {

// Serves sign-in and binding alike, so a refused binding is logged as a failed login too.
bool CheckSignedIn(const RequestResult& result) {
    if (!result.Succeeded()) Log::Error("[Fackbook] Login failed: {}, {}", result.Code, result.Msg);
    return result.Succeeded();
}

}  // namespace

engine::Task<bool> AccountServiceFacebook::Login() {
    if (!co_await ShowLoginDialog()) co_return false;
    co_return co_await FalseOnFailure(LoginCallback());
}

// Ends only the SDK's sign-in; no request goes to the account service.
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
    return FalseOnFailure(UnbindCurrentToken());
}

engine::Task<Json> AccountServiceFacebook::IsBind() {
    Log::Info("[Facebook] IsBind Start");
    const auto bound = co_await RequestBinding<FacebookIsBindResult>();
    // An empty Json, which is null, stands for both a refused request and an account that is not
    // bound.
    if (!bound) co_return Json();
    co_return Json{{"UserId", JsonMembers::TextOrNull(bound->UserId)}, {"Name", JsonMembers::TextOrNull(bound->Name)}};
}

engine::Task<bool> AccountServiceFacebook::ShowLoginDialog() {
    const engine::CompletionSource<> dialog;
    // The callback holds its own copy of the completion source, which completes the same task. It
    // may run before this call returns, as the desktop's SDK does; the await below then finds the
    // task complete.
    _sdk->LogInWithReadPermissions({"public_profile"}, [dialog] { dialog.SetResult(); });
    co_await dialog.GetTask();
    // The callback carries no result, so the SDK's state tells a sign-in from a cancelled dialog.
    if (!_sdk->IsLoggedIn()) Log::Info("[Fackbook] User cancelled login");
    co_return _sdk->IsLoggedIn();
}

engine::Task<bool> AccountServiceFacebook::LoginCallback() {
    Log::Info("[Fackbook] Facebook logined, UserId: " + Token().UserId);
    co_return CheckSignedIn(co_await RequestLogin(Proof()));
}

engine::Task<bool> AccountServiceFacebook::LoginForBindCallback() {
    Log::Info("[Fackbook] Bind start");
    // Read once for the log lines; Proof reads the token again for the request.
    const AccessToken token = Token();
    Log::Info("[Fackbook] Facebook bind, UserId: " + token.UserId);
    for (const std::string& permission : token.Permissions) Log::Info("Get permission: " + permission);
    co_return CheckSignedIn(co_await RequestBind(Proof()));
}

// A task of its own, so that a missing token fails the task instead of throwing at the caller.
engine::Task<bool> AccountServiceFacebook::UnbindCurrentToken() {
    co_return co_await RequestUnbind(Proof());
}

// Throws instead of returning an empty token, so no request is sent without one.
AccessToken AccountServiceFacebook::Token() const {
    if (auto token = _sdk->CurrentAccessToken()) return std::move(*token);
    throw std::runtime_error("There is no Facebook access token");
}

// These members open the body of the sign-in, bind and unbind requests; the base class adds the
// rest.
Json AccountServiceFacebook::Proof() const {
    const AccessToken token = Token();
    return {{"AppId", _sdk->AppId()}, {"UserId", token.UserId}, {"Token", token.TokenString}};
}

}  // namespace Narvo::Client::SDK::Facebook
