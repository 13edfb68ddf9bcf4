/*
 * Forwards wallet requests to the current service and keeps a list of the credits that failed.
 * Empty callbacks are replaced on the way, so a service can call its own without testing it. Add
 * writes the failures to the preferences, and CheckDiamondReplace reads them back to decide
 * whether the log is worth uploading.
 */
#include "services/game-layer/wallet/DiamondServiceManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "framework/client/log/Logger.h"
#include "framework/client/tasks/DelayTaskService.h"
#include "services/GameLink.h"

namespace Narvo::SDK {

namespace Log = engine::Log;
namespace Preferences = engine::Preferences;

namespace {

constexpr int FailedCreditsWorthAnUpload = 10;
constexpr float LoginWaitSeconds = 20;

template <class... Args>
std::function<void(Args...)> OrNothing(std::function<void(Args...)> callback) {
    // The lambda is converted to the std::function type of the other branch.
    return callback ? std::move(callback) : [](Args...) {};
}

void RecordFailedCredit(const std::string& entry) {
    Log::Info("CheckDiamondReplace add Tip : " + entry);
    const std::string earlier = Preferences::GetString(DiamondServiceManager::DiamondReplaceKey, "");
    // The first entry stands alone and later ones follow a separator: "1:a:5" and then "2:b:10"
    // give "1:a:5|2:b:10". The count in CheckDiamondReplace relies on this.
    Preferences::SetString(DiamondServiceManager::DiamondReplaceKey, earlier.empty() ? entry : earlier + "|" + entry);
}

}  // namespace

void DiamondServiceManager::WhenStarted() {
    _service->Init();
    CheckDiamondReplace();
}

void DiamondServiceManager::Sync(int count, DiamondService::Callback callback) {
    _service->Sync(count, OrNothing(std::move(callback)));
}

void DiamondServiceManager::Get(DiamondService::Callback callback) {
    _service->Get(OrNothing(std::move(callback)));
}

void DiamondServiceManager::Cost(const std::string& operateId, int cost, int reason,
                                 DiamondService::CostCallback callback) {
    _service->Cost(operateId, cost, reason, OrNothing(std::move(callback)));
}

void DiamondServiceManager::Add(int scene, const std::string& operationId, int count,
                                DiamondService::Callback callback) {
    // Everything is captured by value, because the answer may come after Add has returned and its
    // reference parameters are gone.
    _service->Add(scene, operationId, count, [=, callback = OrNothing(std::move(callback))](int result) {
        // AlreadyAdded means that the credit is already in place, so it isn't listed as a failure.
        // Unknown is listed, although it leaves the outcome open.
        if (result != Error::Succ && result != Error::AlreadyAdded) {
            RecordFailedCredit(fmt::format("{}:{}:{}", scene, operationId, count));
        }
        callback(result);
    });
}

void DiamondServiceManager::CheckDiamondReplace() {
    const std::string record = Preferences::GetString(DiamondReplaceKey, "");
    // This test has to come first: an empty text would count as one entry below, and would keep
    // the login wait going for nothing.
    if (record.empty()) {
        return;
    }
    if (!GameLink::AccountId()) {
        Log::Info("CheckDiamondReplace Has Not Login, Try After 20s");
        // The method schedules itself again until an account id is there.
        DelayTaskService::Instance().Run(LoginWaitSeconds,
                                         engine::Listener<>{this, &DiamondServiceManager::CheckDiamondReplace});
        return;
    }
    Log::Info("CheckDiamondReplace DiamondReplaceKey : " + record);
    // Nine separators mean ten entries. Clearing the list afterwards starts the count anew.
    if (std::ranges::count(record, '|') + 1 >= FailedCreditsWorthAnUpload) {
        Logger::Instance().UploadLog(false);
        Preferences::SetString(DiamondReplaceKey, "");
    }
}

}  // namespace Narvo::SDK
