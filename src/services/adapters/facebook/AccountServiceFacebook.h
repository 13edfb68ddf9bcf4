#pragma once

#include <memory>

#include "services/adapters/OutsideAccountService.h"
#include "services/adapters/facebook/IFacebookSdk.h"
#include "services/module-layer/Factories.h"

namespace Narvo::Client::SDK::Facebook {

// Signs in with Facebook, and exchanges its access token at the account service for an account id and a session.
class AccountServiceFacebook : public OutsideAccountService {
public:
    explicit AccountServiceFacebook(std::shared_ptr<IFacebookSdk> sdk) : _sdk(std::move(sdk)) {}

    std::string Name() const override { return "Facebook"; }
    bool IsAvailable() const override { return _sdk->IsInitialized(); }
    engine::Task<bool> Login() override;
    engine::Task<bool> Logout() override;
    engine::Task<bool> Bind() override;
    engine::Task<bool> Unbind() override;
    // Yields {"UserId", "Name"} when an account is bound. The task fails when its request does.
    engine::Task<engine::Json> IsBind() override;

private:
    engine::Task<bool> ShowLoginDialog();
    engine::Task<bool> LoginCallback();
    engine::Task<bool> LoginForBindCallback();
    engine::Task<bool> UnbindCurrentToken();
    AccessToken Token() const;
    engine::Json Proof() const;

    std::shared_ptr<IFacebookSdk> _sdk;
};

using AccountServiceFacebookFactory = AccountServiceFactory<AccountServiceFacebook>;

}  // namespace Narvo::Client::SDK::Facebook
