#pragma once

#include <optional>
#include <string>

#include "engine/Handle.h"
#include "services/module-layer/account/AccountApi.h"
#include "services/module-layer/account/IAccountService.h"

namespace Narvo::Client::SDK {

// A service that signs in through an outside SDK, and shows the account service that SDK's proof of who the player is.
// Its name is part of the requests' paths. Logging out leaves the manager's account id and session as they are.
class OutsideAccountService : public IAccountService, public engine::Object {
public:
    // An outside SDK always asks the player.
    engine::Task<bool> SilentLogin() override { return Login(); }

protected:
    // The attempt's result; when it fails, the failure is logged and the result is false.
    static engine::Task<bool> FalseOnFailure(engine::Task<bool> attempt);

    // Each request begins with the members of the proof, and its task fails when there is no readable reply.
    // A sign-in that succeeds is stored in the manager.
    engine::Task<LoginResult> RequestLogin(engine::Json proof);
    engine::Task<BindResult> RequestBind(engine::Json proof);
    engine::Task<bool> RequestUnbind(engine::Json proof = {});

    // The reply, when it says that an outside account is bound.
    template <class Result>
    engine::Task<std::optional<Result>> RequestBinding() {
        const Result result = co_await AccountApi::Request<Result>(PathOf("IsBind"), WithSession({}));
        if (!CheckAccepted("IsBind", result) || !result.IsBind) co_return std::nullopt;
        co_return result;
    }

    // Logs a refusal.
    bool CheckAccepted(const char* operation, const RequestResult& result) const;

private:
    std::string PathOf(const char* operation) const;
    static engine::Json WithSession(engine::Json proof);
};

}  // namespace Narvo::Client::SDK
