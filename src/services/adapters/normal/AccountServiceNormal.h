#pragma once

#include "services/module-layer/account/BuiltInAccountServices.h"

namespace Narvo::Client::SDK::Normal {

// Signs in with the user name of the preference "Username" and the password of the settings.
class AccountServiceNormal : public SilentAccountService {
public:
    std::string Name() const override { return "Normal"; }
    engine::Task<bool> SilentLogin() override { return Login(); }
    // Registers first, and logs in whatever that answered: the name may be registered already.
    engine::Task<bool> Login() override;

    // There is no outside account to bind, so these only answer.
    engine::Task<bool> Bind() override;
    engine::Task<bool> Unbind() override;
    engine::Task<engine::Json> IsBind() override;

    // These tasks fail when their request does.
    static engine::Task<bool> Register(std::string account, std::string password);
    static engine::Task<bool> Login(std::string account, std::string password);
};

using AccountServiceNormalFactory = AccountServiceFactory<AccountServiceNormal>;

}  // namespace Narvo::Client::SDK::Normal
