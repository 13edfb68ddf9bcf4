#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/core/Singleton.h"
#include "services/game-layer/account/AccountService.h"

namespace Narvo::SDK {

// Where the game asks for sign-in, ids and session, by kind of account. A kind without a service logs a warning and
// answers false or the empty text.
class AccountServiceManager : public NarvoSingleton<AccountServiceManager> {
public:
    enum class AccountServiceType { Local, GooglePlay, Facebook, GooglePlayGame, GameCenter, Mirabo };

    // Throws when the type has a service already.
    void AddAccountService(AccountServiceType type, std::shared_ptr<AccountService> service);

    bool IsLogined(AccountServiceType type) const;
    std::string GetAccountId(AccountServiceType type) const;
    std::string GetDeviceId(AccountServiceType type) const;
    std::string GetSession(AccountServiceType type) const;

    void SilentLogin(AccountServiceType type, AccountService::Callback callback);
    void Login(AccountServiceType type, AccountService::Callback callback);
    void Logout(AccountServiceType type);
    void DeleteAccount(AccountServiceType type);
    bool SetSession(AccountServiceType type, const std::string& session);
    void SaveAccountAndDeviceId(AccountServiceType type, const std::string& accountId, const std::string& deviceId);

    // No service has anything to do for these two.
    void BindLocalAccount(AccountServiceType) {}
    void RecoverLocalAccount(AccountServiceType) {}

private:
    AccountService& ServiceOf(AccountServiceType type) const;

    std::map<AccountServiceType, std::shared_ptr<AccountService>> _services;
};

std::string ToString(AccountServiceManager::AccountServiceType type);

}  // namespace Narvo::SDK
