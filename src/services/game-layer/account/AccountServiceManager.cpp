/*
 * Keeps at most one account service for each type and forwards every call to the one that the type
 * selects. The forwarding methods all go through ServiceOf, which answers with a stand-by service
 * when none is registered, so callers need no check of their own. Services have to be added before
 * the calls that are meant to reach them.
 */
#include "services/game-layer/account/AccountServiceManager.h"

#include <array>
#include <stdexcept>

#include "engine/Log.h"

namespace Narvo::SDK {

namespace {

// Answers for every kind of account that has no service.
class UnavailableAccountService : public AccountService {
public:
    bool IsLogined() const override { return false; }
    std::string AccountId() const override { return {}; }
    std::string Token() const override { return {}; }
    // Both ways of signing in end in Login, so a callback hears false before the call returns.
    void SilentLogin(Callback callback) override { Login(std::move(callback)); }
    void Logout() override {}
    // The base class would answer true, which would claim that the session had been kept.
    bool SetSession(const std::string&) override { return false; }

    void Login(Callback callback) override {
        if (callback) {
            callback(false);
        }
    }
};

}  // namespace

std::string ToString(AccountServiceManager::AccountServiceType type) {
    // The enum's number is the index, so the names must stay in the enum's order: 0 gives "Local"
    // and 2 gives "Facebook". A number of 6 or more makes at() throw std::out_of_range.
    static constexpr std::array Names{"Local", "GooglePlay", "Facebook", "GooglePlayGame", "GameCenter", "Mirabo"};
    return Names.at(static_cast<std::size_t>(type));
}

void AccountServiceManager::AddAccountService(AccountServiceType type, std::shared_ptr<AccountService> service) {
    // emplace never replaces an entry. A second service for the same type leaves the first in
    // place and ends in the exception. The service must not be null, as ServiceOf dereferences it.
    if (!_services.emplace(type, std::move(service)).second) {
        throw std::invalid_argument("There is an account service of this type already: " + ToString(type));
    }
}

AccountService& AccountServiceManager::ServiceOf(AccountServiceType type) const {
    if (const auto entry = _services.find(type); entry != _services.end()) {
        // The manager's map shares ownership of the service, so the reference is good while its
        // entry exists.
        return *entry->second;
    }
    engine::Log::Warning("Invalid Account Service Type: " + ToString(type));
    // One object serves all types without a service. It holds no state, so sharing it mixes
    // nothing up.
    static UnavailableAccountService unavailable;
    return unavailable;
}

bool AccountServiceManager::IsLogined(AccountServiceType type) const {
    return ServiceOf(type).IsLogined();
}

std::string AccountServiceManager::GetAccountId(AccountServiceType type) const {
    return ServiceOf(type).AccountId();
}

std::string AccountServiceManager::GetDeviceId(AccountServiceType type) const {
    // Without a service this is the empty text, from the default in AccountService; GetSession
    // gets its empty text the same way.
    return ServiceOf(type).DeviceId();
}

std::string AccountServiceManager::GetSession(AccountServiceType type) const {
    return ServiceOf(type).Session();
}

void AccountServiceManager::SilentLogin(AccountServiceType type, AccountService::Callback callback) {
    // When the callback runs is up to the service: the local one and the stand-by one both call it
    // before this returns.
    ServiceOf(type).SilentLogin(std::move(callback));
}

void AccountServiceManager::Login(AccountServiceType type, AccountService::Callback callback) {
    ServiceOf(type).Login(std::move(callback));
}

void AccountServiceManager::Logout(AccountServiceType type) {
    ServiceOf(type).Logout();
}

void AccountServiceManager::DeleteAccount(AccountServiceType type) {
    ServiceOf(type).DeleteAccount();
}

bool AccountServiceManager::SetSession(AccountServiceType type, const std::string& session) {
    // False when the type has no service, so the caller can tell that the session went nowhere.
    return ServiceOf(type).SetSession(session);
}

void AccountServiceManager::SaveAccountAndDeviceId(AccountServiceType type, const std::string& accountId,
                                                   const std::string& deviceId) {
    ServiceOf(type).SaveAccountAndDeviceId(accountId, deviceId);
}

}  // namespace Narvo::SDK
