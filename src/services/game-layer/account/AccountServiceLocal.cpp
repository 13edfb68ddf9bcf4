#include "services/game-layer/account/AccountServiceLocal.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "framework/client/storage/StorageManager.h"
#include "services/game-layer/account/AccountServiceManager.h"

namespace Narvo::SDK {

namespace {

constexpr const char* AccountFile = "account.txt";
constexpr const char* DeviceIdFile = "deviceId.txt";
constexpr const char* SessionFile = "session.txt";

// A file that exists but cannot be read is left alone: a new id would cut the player off from careers and diamonds.
std::string LoadOrCreate(const char* file, const std::function<std::string()>& create) {
    auto& storage = StorageManager::Instance();
    if (storage.Exists(file)) {
        return storage.Load(file).value_or("");
    }
    std::string id = create();
    // On a disk that takes nothing, the id serves for this run. Written behind the frames, as the first start shows
    // its screens meanwhile.
    storage.StoreLater(file, id);
    return id;
}

}  // namespace

void AccountServiceLocal::InitOnRuntime() {
    AccountServiceManager::Instance().AddAccountService(AccountServiceManager::AccountServiceType::Local,
                                                        std::make_shared<AccountServiceLocal>());
}

void AccountServiceLocal::SilentLogin(Callback callback) {
    _account = LoadOrCreate(AccountFile, engine::Random::NewUuid);
    _deviceId = LoadOrCreate(DeviceIdFile, engine::Application::DeviceId);
    if (callback) {
        callback(IsLogined());
    }
}

void AccountServiceLocal::Logout() {
    engine::Log::Info("Logout");
}

bool AccountServiceLocal::DeleteAccount() {
    _account.clear();
    _deviceId.clear();
    _session.clear();
    for (const char* file : {AccountFile, DeviceIdFile, SessionFile}) {
        StorageManager::Instance().Delete(file);
    }
    return true;
}

bool AccountServiceLocal::SaveAccountAndDeviceId(const std::string& accountId, const std::string& deviceId) {
    StorageManager::Instance().Store(AccountFile, accountId);
    StorageManager::Instance().Store(DeviceIdFile, deviceId);
    _account = accountId;
    _deviceId = deviceId;
    return true;
}

bool AccountServiceLocal::SetSession(const std::string& session) {
    StorageManager::Instance().Store(SessionFile, session);
    _session = session;
    return true;
}

}  // namespace Narvo::SDK
