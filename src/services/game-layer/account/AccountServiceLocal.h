#pragma once

#include "services/game-layer/account/AccountService.h"

namespace Narvo::SDK {

// The account that is made up on this machine at the first sign-in and kept in the storage folder.
class AccountServiceLocal : public AccountService {
public:
    // Registers one local service with the account manager.
    static void InitOnRuntime();

    bool IsLogined() const override { return !_account.empty() && !_deviceId.empty(); }
    std::string AccountId() const override { return _account; }
    std::string DeviceId() const override { return _deviceId; }
    std::string Session() const override { return _session; }
    std::string Token() const override { return {}; }

    // Both call back before they return.
    void SilentLogin(Callback callback) override;
    void Login(Callback callback) override { SilentLogin(std::move(callback)); }

    void Logout() override;
    bool DeleteAccount() override;
    bool SaveAccountAndDeviceId(const std::string& accountId, const std::string& deviceId) override;
    bool SetSession(const std::string& session) override;

private:
    std::string _account;
    std::string _deviceId;
    std::string _session;
};

}  // namespace Narvo::SDK
