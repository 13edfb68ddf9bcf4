#include "services/module-layer/account/AccountServiceManager.h"

#include "engine/Json.h"
#include "engine/Log.h"
#include "framework/client/settings/ProjectConfig.h"
#include "services/ReplySummary.h"
#include "services/module-layer/account/AccountApi.h"

namespace Narvo::Client::SDK {

using engine::Json;
namespace Log = engine::Log;

void AccountServiceManager::AddAccountServiceFactory(std::shared_ptr<IAccountServiceFactory> factory) {
    _factories.push_back(std::move(factory));
}

engine::Task<bool> AccountServiceManager::Initialize() {
    Log::Info("AccountServiceManager Init Begin ...");
    for (const auto& factory : _factories) {
        const auto service = factory->CreateAccountService();
        if (!_services.emplace(service->Name(), service).second)
            Log::Error("Duplicate AccountService: " + service->Name());
    }
    Log::Info("AccountServiceManager Init End ...");
    co_return true;
}

bool AccountServiceManager::IsAvailable(const std::string& name) const {
    const auto entry = _services.find(name);
    return entry != _services.end() && entry->second->IsAvailable();
}

IAccountService* AccountServiceManager::FindService(const std::string& name) const {
    if (const auto entry = _services.find(name); entry != _services.end()) return entry->second.get();
    Log::Warning("Invalid Account Service Name: " + name);
    return nullptr;
}

engine::Task<bool> AccountServiceManager::Ask(std::string name, engine::Task<bool> (IAccountService::*operation)()) {
    IAccountService* service = FindService(name);
    if (!service) co_return false;
    co_return co_await (service->*operation)();
}

engine::Task<Json> AccountServiceManager::IsBind(std::string name) {
    IAccountService* service = FindService(name);
    if (!service) co_return Json();
    co_return co_await service->IsBind();
}

engine::Task<bool> AccountServiceManager::LoginWithSession(std::string session) {
    const Json request{{"GameId", ProjectConfig::GameId()}, {"Session", session}};
    const Json reply = co_await AccountApi::Post("/Account/Session/Check", request);
    const LoginResult result(reply);
    if (!result.Succeeded()) {
        Log::Error("LoginWithSession failed, " + SummarizeReply(reply));
        co_return false;
    }
    Instance().SetAccount(result.AccountId, session);
    co_return true;
}

void AccountServiceManager::SetAccount(std::optional<std::string> accountId, std::optional<std::string> session) {
    AccountId = std::move(accountId);
    Session = std::move(session);
}

}  // namespace Narvo::Client::SDK
