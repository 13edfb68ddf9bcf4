/*
 * Sends the account requests that the services built on outside SDKs have in common. A derived
 * service supplies the proof and its name; the members here add the game id, and the session where
 * one is needed, and post to a path made from the name.
 */
#include "services/adapters/OutsideAccountService.h"

#include <exception>

#include <fmt/format.h>

#include "engine/Log.h"
#include "framework/client/settings/ProjectConfig.h"
#include "services/module-layer/account/AccountServiceManager.h"

namespace Narvo::Client::SDK {

using engine::Json;

engine::Task<bool> OutsideAccountService::FalseOnFailure(engine::Task<bool> attempt) {
    try {
        // Awaiting inside the try is what catches the failure; handing the task on would let it
        // pass.
        co_return co_await attempt;
    } catch (const std::exception& error) {
        engine::Log::Exception(error);
        co_return false;
    }
}

engine::Task<LoginResult> OutsideAccountService::RequestLogin(Json proof) {
    proof["GameId"] = ProjectConfig::GameId();
    const auto result = co_await AccountApi::Request<LoginResult>(PathOf("Login"), std::move(proof));
    // Stored before the result is returned, so the manager already has the account when the caller
    // resumes. A refused sign-in leaves the manager unchanged.
    if (result.Succeeded()) AccountServiceManager::Instance().SetAccount(result.AccountId, result.Session);
    co_return result;
}

engine::Task<BindResult> OutsideAccountService::RequestBind(Json proof) {
    return AccountApi::Request<BindResult>(PathOf("Bind"), WithSession(std::move(proof)));
}

engine::Task<bool> OutsideAccountService::RequestUnbind(Json proof) {
    const auto result = co_await AccountApi::Request<UnbindResult>(PathOf("Unbind"), WithSession(std::move(proof)));
    co_return CheckAccepted("Unbind", result);
}

bool OutsideAccountService::CheckAccepted(const char* operation, const RequestResult& result) const {
    if (!result.Succeeded()) engine::Log::Info("[{}] {} failed: {}, {}", Name(), operation, result.Code, result.Msg);
    return result.Succeeded();
}

// For the name "Facebook" and the operation "Login" this gives "/Account/Facebook/Login".
std::string OutsideAccountService::PathOf(const char* operation) const {
    return fmt::format("/Account/{}/{}", Name(), operation);
}

// The session is read when the request is built, and replaces a member of the same name in the
// proof.
Json OutsideAccountService::WithSession(Json proof) {
    proof["Session"] = AccountApi::CurrentSession();
    proof["GameId"] = ProjectConfig::GameId();
    return proof;
}

}  // namespace Narvo::Client::SDK
