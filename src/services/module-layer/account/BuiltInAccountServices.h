#pragma once

#include "services/module-layer/Factories.h"
#include "services/module-layer/account/IAccountService.h"

namespace Narvo::Client::SDK {

// A service with no outside SDK behind it: signing in needs no dialog, and logging out forgets the account.
class SilentAccountService : public IAccountService {
public:
    engine::Task<bool> Logout() override;
    engine::Task<engine::Json> IsBind() override;
};

// This device's account at the account service.
class AccountServiceDevice : public SilentAccountService {
public:
    std::string Name() const override { return "Device"; }
    engine::Task<bool> SilentLogin() override;
    engine::Task<bool> Login() override { return SilentLogin(); }
    engine::Task<bool> Bind() override;
    engine::Task<bool> Unbind() override;
};

// An account named after this device, without any server.
class AccountServiceLocal : public SilentAccountService {
public:
    std::string Name() const override { return "Local"; }
    engine::Task<bool> SilentLogin() override;
    engine::Task<bool> Login() override { return SilentLogin(); }
    engine::Task<bool> Bind() override { co_return true; }
    engine::Task<bool> Unbind() override { co_return true; }
};

using AccountServiceDeviceFactory = AccountServiceFactory<AccountServiceDevice>;
using AccountServiceLocalFactory = AccountServiceFactory<AccountServiceLocal>;

}  // namespace Narvo::Client::SDK
