/*
 * Spends diamonds through the wallet and tells the caller how it went. Buy checks the balance,
 * picks an id for the spend, starts the delayed spinner and sends the request; OnReply stops the
 * spinner, matches the id and runs a callback. The two share the map of pending ids, which holds
 * one id per kind of spend. Each request also remembers the career that was open, so a late reply
 * cannot act on another one.
 */
#include "game/career/IAPManager.h"

#include <array>

#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/Random.h"
#include "framework/client/PanelEvents.h"
#include "game/career/User.h"
#include "game/career/achievements/AchievementManager.h"
#include "game/career/statistics/UserStatisticsManager.h"
#include "game/config/ErrorTips.h"
#include "game/config/ScreenIds.h"
#include "game/panels/NetworkDelayProperties.h"
#include "game/save/PlayModel.h"
#include "services/game-layer/wallet/DiamondServiceManager.h"

using namespace engine;
using Narvo::SDK::DiamondServiceManager;

namespace {

// How long a spend may take before the spinner opens.
constexpr float SpinnerDelaySeconds = 0.5f;

// Indexed by the value of IAPOperation, so the order must follow the enum. The assertion below
// compares only the counts and does not notice two swapped names.
constexpr std::array OperationNames{"SKILL_EXP_DOUBLE",
                                    "SKILL_SPEED_UP",
                                    "EXP_MEDICINE_BOUGHT_LOW",
                                    "EXP_MEDICINE_BOUGHT_MEDIUM",
                                    "EXP_MEDICINE_BOUGHT_HIGH",
                                    "EXP_COUNT_ADD",
                                    "EXP_UPGRADE_MEDIUM",
                                    "EXP_UPGRADE_HIGH",
                                    "TREATMENT",
                                    "ADVOCATE_LOW",
                                    "ADVOCATE_MEDIUM",
                                    "ADVOCATE_HIGH",
                                    "COACH_POWER",
                                    "USER_POWER",
                                    "SEASON_CD",
                                    "VERSUS_REFRESH_SCOUT",
                                    "VERSUS_SPONSOR",
                                    "BEGIN_SKILL_SPEED_UP"};
static_assert(OperationNames.size() == static_cast<std::size_t>(IAPOperation::_Max));

std::string NameOf(IAPOperation operation) {
    return OperationNames.at(static_cast<std::size_t>(operation));
}

// Every registration and every login makes a new model, so the model tells one opening of a career from the next.
std::shared_ptr<UserModel> OpenCareer() {
    // ShareModel reads the open career, so Model is tested first.
    return User::Instance().Model ? User::Instance().ShareModel() : nullptr;
}

void CountSpent(int cost) {
    int& spent = User::Instance().StatisticsManager->diamondCost;
    // Added in 64 bits, so the sum cannot wrap before Saturate brings it back to an int.
    spent = Saturate(std::int64_t{spent} + cost);
    AchievementManager::Instance().Check(AchievementConst::AchievementId::DiamondConsume);
}

}  // namespace

// One request to the wallet, from Buy until its reply.
struct IAPManager::Spend {
    IAPOperation Operation;
    int Cost;
    Callback Success;
    Callback Failed;
    RoutineHandle SpinnerDelay;
    std::shared_ptr<UserModel> Career;

    // Compares identity, not content. The held pointer keeps the old model alive, so a new one
    // cannot reuse its address. A spend begun without a career is orphaned as soon as one opens.
    bool IsOrphaned() const { return Career != OpenCareer(); }
};

void IAPManager::Buy(IAPOperation operation, int cost, Callback success, Callback failed) {
    auto& wallet = DiamondServiceManager::Instance();
    // A short balance ends here: no id is made and the wallet gets no request.
    if (wallet.Diamond() < cost) {
        ErrorTips::DiamondNotEnoughError();
        if (failed) failed();
        return;
    }
    Log::Info("Buy:{}  {} {}", NameOf(operation), cost, wallet.Diamond());
    // A repeat after a failed TREATMENT spend sends the id of the first try, as long as that id is
    // still pending.
    const std::string id = _pendingIds.contains(operation) ? _pendingIds.at(operation) : GetOperationId(operation);
    Log::Info("OperationID: " + id);

    // Started before the request because the reply may come inside Cost, and OnReply needs the
    // handle to stop it. A reply within half a second thus shows no spinner.
    const RoutineHandle delay = StartRoutine(PrepareShowNetworkDelayUI(SpinnerDelaySeconds, false));
    const Spend spend{operation, cost, std::move(success), std::move(failed), delay, OpenCareer()};
    wallet.Cost(id, cost, static_cast<int>(operation), [self = Handle(this), spend](int code, const std::string& echo) {
        if (self) self->OnReply(spend, code, echo);
    });
}

std::string IAPManager::GetOperationId(IAPOperation operation) {
    // Replaces an earlier pending id of this kind; a late confirmation of the old id then fails
    // the comparison in OnReply.
    return _pendingIds[operation] = NameOf(operation) + "_" + Random::NewUuid();
}

Routine IAPManager::PrepareShowNetworkDelayUI(float delay, bool showProcessing) {
    co_await WaitForSeconds{delay};
    Log::Info("Open Newwork Delay UI");
    OpenPanel(ScreenIds::NetworkDelayUI, NetworkDelayProperties(showProcessing, true));
}

void IAPManager::OnReply(const Spend& spend, int code, const std::string& operationId) {
    spend.SpinnerDelay.Stop();
    ClosePanel(ScreenIds::NetworkDelayUI);
    Log::Info("Diamond Service Error: {}  {}", code, operationId);

    if (code != DiamondServiceManager::Error::Succ) {
        if (code == DiamondServiceManager::Error::NoEnougnDiamond) {
            ErrorTips::DiamondNotEnoughError();
            // The next try gets a new id. After other failures the id stays pending for the
            // repeat.
            _pendingIds.erase(spend.Operation);
        }
        if (spend.Failed && !spend.IsOrphaned()) spend.Failed();
        return;
    }

    const auto pending = _pendingIds.find(spend.Operation);
    // A second confirmation of the same id finds nothing pending or a different id, so Success
    // runs once per id.
    if (pending == _pendingIds.end()) return;
    Log::Info(" str:{}  {} cost: {}", pending->second, operationId, spend.Cost);
    if (pending->second != operationId) return;
    // Erased before Success runs, so a callback that buys the same kind again gets a fresh id. It
    // also comes before the career check, because a confirmed id is used up even if its career is
    // closed.
    _pendingIds.erase(pending);

    if (spend.IsOrphaned()) return Log::Warning("The career was closed before {} was confirmed", operationId);
    if (spend.Success) spend.Success();
    // Asked again because Success itself may have closed or changed the career. The test for an
    // empty Career covers spends made with none open.
    if (spend.Career && !spend.IsOrphaned() && PlayModel::IsPlayer()) CountSpent(spend.Cost);
}
