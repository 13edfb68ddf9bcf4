#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/JsonFwd.h"
#include "engine/Task.h"
#include "framework/client/modules/EventManager.h"
#include "framework/client/modules/IModule.h"
#include "framework/core/Singleton.h"
#include "services/module-layer/Factories.h"
#include "services/module-layer/account/IAccountService.h"

namespace Narvo::Client::SDK {

// The message that announces a logout on the module bus.
struct AccountLogoutEvent : IEventMessage {
    std::string AccountServiceName;
};

// Signs the player in through a named service, and holds the account id and session that come of it.
class AccountServiceManager : public IModule, public ModuleSingleton<AccountServiceManager> {
public:
    static void AddAccountServiceFactory(std::shared_ptr<IAccountServiceFactory> factory);

    engine::Task<bool> Initialize();

    // Whether a sign-in with that service can work on this device.
    bool IsAvailable(const std::string& name) const;

    // An unknown name logs a warning and yields false, or JSON null.
    engine::Task<bool> SilentLogin(const std::string& name) { return Ask(name, &IAccountService::SilentLogin); }
    engine::Task<bool> Login(const std::string& name) { return Ask(name, &IAccountService::Login); }
    engine::Task<bool> Logout(const std::string& name) { return Ask(name, &IAccountService::Logout); }
    engine::Task<bool> Bind(const std::string& name) { return Ask(name, &IAccountService::Bind); }
    engine::Task<bool> Unbind(const std::string& name) { return Ask(name, &IAccountService::Unbind); }
    engine::Task<engine::Json> IsBind(std::string name);

    // Signs in with a stored session, if the account service still accepts it.
    engine::Task<bool> LoginWithSession(std::string session);

    bool IsLogined() const { return AccountId.has_value(); }

    // For the services: stores or clears both values.
    void SetAccount(std::optional<std::string> accountId, std::optional<std::string> session);

    std::optional<std::string> AccountId;
    std::optional<std::string> Session;

private:
    IAccountService* FindService(const std::string& name) const;
    engine::Task<bool> Ask(std::string name, engine::Task<bool> (IAccountService::*operation)());

    static inline std::vector<std::shared_ptr<IAccountServiceFactory>> _factories;

    std::map<std::string, std::shared_ptr<IAccountService>> _services;
};

}  // namespace Narvo::Client::SDK
