/*
 * Settles which account id the player goes by, reports the login to two analytics layers and asks
 * the wallet for its balance. Load takes a short path once the diamonds have synced; otherwise it
 * reads the account file and either adopts what is stored or registers a new account. Both of
 * those set the id in RecordManager before they report, because the reports read it back from
 * there.
 */
#include "game/career/Account.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "game/save/GameSave.h"
#include "game/save/RecordManager.h"
#include "services/game-layer/account/AccountServiceManager.h"
#include "services/game-layer/analytics/AppEventManager.h"
#include "services/game-layer/startup/SDKLocation.h"
#include "services/game-layer/wallet/DiamondServiceManager.h"
#include "services/module-layer/account/AccountServiceManager.h"
#include "services/module-layer/analytics/AppEventManager.h"

using namespace engine;
namespace GameLayer = Narvo::SDK;
namespace ModuleLayer = Narvo::Client::SDK;

namespace {

constexpr const char* LoginType = "unknown";

std::string SavedAccountId() {
    return RecordManager::Instance().GetAccountId().value_or("");
}

std::string SignedInAccountId() {
    return ModuleLayer::AccountServiceManager::Instance().AccountId.value_or("");
}

std::string LocalAccountId() {
    using GameLayer::AccountServiceManager;
    return AccountServiceManager::Instance().GetAccountId(AccountServiceManager::AccountServiceType::Local);
}

// The wallet is filed under the account id, and a guest signs in with the device id, which is drawn anew when the
// preferences are lost. So the guest's first id is kept both there and in the settings, and either restores the other.
std::string GuestAccountId() {
    const std::string key = "guest_account_id";
    std::string id = Preferences::GetString(key);
    if (id.empty()) id = SavedAccountId();
    if (id.empty()) id = Application::DeviceId();
    // Written even when the id came from the settings or the device, so the next call finds it in
    // the preferences.
    Preferences::SetString(key, id);
    return id;
}

// With nobody signed in, the local account's id is used. A signed-in id equal to the device id
// marks a guest, who gets the kept guest id instead; other ids are taken as they are.
std::string AccountIdFor(const std::string& signedIn) {
    if (signedIn.empty()) return LocalAccountId();
    return signedIn == Application::DeviceId() ? GuestAccountId() : signedIn;
}

std::string CountryCode() {
    return GameLayer::SDKLocation::Instance().CountryCode();
}

// Call it only after SetAccountId. The first service gets the saved id and the second the
// signed-in one, and for a guest these can differ.
void ReportLogin(bool firstLogin) {
    GameLayer::AppEventManager::Instance().OnNewLogin(SavedAccountId(), firstLogin);
    ModuleLayer::AppEventManager::Instance().OnLogin(SignedInAccountId(), LoginType, CountryCode());
}

void Trace(const std::string& step) {
    Log::Info("[Account Load]-------------------" + step);
}

}  // namespace

void Account::Load() {
    if (RecordManager::Instance().DiamondHasSynced()) {
        Log::Info("Account: " + SavedAccountId());
        GetDiamond();
        ReportLogin(false);
        return;
    }
    // An exception here is logged and goes no further, so the caller carries on. One thrown by
    // LoadUnsynced also skips the wallet request.
    try {
        LoadUnsynced();
        GetDiamond();
    } catch (const std::exception& error) {
        Log::Failure(std::string("Catch Exception: ") + error.what());
    }
}

void Account::LoadUnsynced() {
    Trace("1");
    const GameSave& files = GameSave::Instance();
    Trace("1.1 GameSave : " + files.dirPath.string());
    const auto stored = files.GetEncrptedData<AccountSaveData>(FILE_PATH);
    Trace("2");
    if (stored) {
        Adopt(*stored);
    } else {
        Register();
    }
}

void Account::Adopt(const AccountSaveData& stored) {
    Trace("3");
    _diamond = stored.diamond;
    // A stored file may lack an account id; the local account's id then takes its place.
    RecordManager::Instance().SetAccountId(stored.accountId ? *stored.accountId : LocalAccountId());
    ReportLogin(false);
    Trace("4");
}

void Account::Register() {
    Trace("5");
    const std::string signedIn = SignedInAccountId();
    RecordManager::Instance().SetAccountId(AccountIdFor(signedIn));
    Trace("5.1 AccountId " + signedIn);
    // A new account starts with nothing on the device, whatever _diamond held before.
    _diamond = 0;
    Trace("6");
    // The registration is reported ahead of the login that belongs to it, and both need the id
    // saved above.
    GameLayer::AppEventManager::Instance().OnNewRegister(SavedAccountId());
    ModuleLayer::AppEventManager::Instance().OnRegister(signedIn, LoginType, CountryCode());
    ReportLogin(true);
}

// The callback only logs a failure; _diamond is not changed here, as it holds the device's own
// balance and not the wallet's.
void Account::GetDiamond() {
    Log::Info("Get Diamond: " + SavedAccountId());
    GameLayer::DiamondServiceManager::Instance().Get([](int error) {
        if (error != 0) Log::Error("Get Diamond Failed!");
    });
}

void Account::Save() {
    // _save carries the balance only for the length of the write and goes back to 0 afterwards;
    // _diamond remains the live value.
    _save.diamond = _diamond;
    GameSave::Instance().SaveEncryptedData(FILE_PATH, _save);
    _save.diamond = 0;
}

bool Account::CanCostDiamond(int delta) const {
    // An exact balance is enough: 5 diamonds cover a cost of 5.
    return _diamond >= delta;
}

void Account::AddDiamond(int count) {
    _diamond += count;
}
