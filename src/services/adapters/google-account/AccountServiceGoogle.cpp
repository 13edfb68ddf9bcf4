/*
 * Signs the player in with Google and trades the resulting id token for a login or a binding at
 * the account service. Login and Bind first make sure that the sign-in is configured, then run a
 * private coroutine that signs in, sends the proof and checks the answer. Unbind and IsBind need
 * no Google sign-in and only send a request.
 */
#include "services/adapters/google-account/AccountServiceGoogle.h"

#include "engine/Log.h"
#include "framework/client/settings/ProjectConfig.h"
#include "framework/core/JsonMembers.h"

namespace Narvo::Client::SDK::GoogleAccount {

using engine::Json;
namespace Log = engine::Log;

engine::Task<bool> AccountServiceGoogle::Login() {
    // ConfigureOnce is true just for the call that filled the configuration, so the id isn't
    // logged again by later logins, nor at all here if Bind came first.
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
    // Not wrapped in FalseOnFailure, because an empty Json already means that nothing is bound and
    // a failed request must stay distinguishable from that.
    const auto bound = co_await RequestBinding<GoogleIsBindResult>();
    if (!bound) co_return Json();
    co_return Json{{"Email", JsonMembers::TextOrNull(bound->Email)}, {"Name", JsonMembers::TextOrNull(bound->Name)}};
}

bool AccountServiceGoogle::ConfigureOnce() {
    // A configuration that is present is kept, so a later change of the project setting has no
    // effect on it.
    if (_sdk->Configuration) return false;
    _sdk->Configuration = GoogleSignInConfiguration{
        .WebClientId = ProjectConfig::GetConfig<std::string>("google_account_web_client_id", ""),
        .UseGameSignIn = false,
        .RequestEmail = true,
        .RequestIdToken = true,
    };
    return true;
}

engine::Task<Json> AccountServiceGoogle::SignInForProof() {
    const GoogleUser user = co_await _sdk->SignIn();
    co_return Json{{"IdToken", user.IdToken}};
}

engine::Task<bool> AccountServiceGoogle::SignInAndLogin() {
    // The inner co_await finishes first: a cancelled or failed sign-in throws there, and no login
    // request is sent.
    const LoginResult result = co_await RequestLogin(co_await SignInForProof());
    Log::Info("[Google] response LoginResult");
    co_return CheckAccepted("Login", result);
}

engine::Task<bool> AccountServiceGoogle::SignInAndBind() {
    co_return CheckAccepted("Bind", co_await RequestBind(co_await SignInForProof()));
}

}  // namespace Narvo::Client::SDK::GoogleAccount
