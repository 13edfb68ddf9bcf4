#pragma once

#include <memory>

#include "services/adapters/OutsideAccountService.h"
#include "services/adapters/google-account/IGoogleSignIn.h"
#include "services/module-layer/Factories.h"

namespace Narvo::Client::SDK::GoogleAccount {

// Signs in with Google, and exchanges its id token at the account service for an account id and a session.
class AccountServiceGoogle : public OutsideAccountService {
public:
    explicit AccountServiceGoogle(std::shared_ptr<IGoogleSignIn> sdk) : _sdk(std::move(sdk)) {}

    std::string Name() const override { return "Google"; }
    bool IsAvailable() const override { return _sdk->IsAvailable(); }
    engine::Task<bool> Login() override;
    engine::Task<bool> Logout() override;
    engine::Task<bool> Bind() override;
    engine::Task<bool> Unbind() override;
    // Yields {"Email", "Name"} when an account is bound. The task fails when its request does.
    engine::Task<engine::Json> IsBind() override;

private:
    // Returns whether this call was the one that made the configuration.
    bool ConfigureOnce();
    engine::Task<engine::Json> SignInForProof();
    engine::Task<bool> SignInAndLogin();
    engine::Task<bool> SignInAndBind();

    std::shared_ptr<IGoogleSignIn> _sdk;
};

using AccountServiceGoogleFactory = AccountServiceFactory<AccountServiceGoogle>;

}  // namespace Narvo::Client::SDK::GoogleAccount
