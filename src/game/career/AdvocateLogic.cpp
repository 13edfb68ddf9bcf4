/*
 * Sells endorsement deals: Cost checks Status, looks up the chosen deal and hands its price to
 * IAPManager, and CloseDeal pays out when the purchase calls back. CloseDeal then sets Status to
 * MoreThanOne, so further calls to Cost are refused until that value is reset elsewhere.
 */
#include "game/career/AdvocateLogic.h"

#include "framework/client/EventManager.h"
#include "framework/client/PanelEvents.h"
#include "game/career/GameManager.h"
#include "game/career/GameTime.h"
#include "game/career/IAPConst.h"
#include "game/career/IAPManager.h"
#include "game/career/User.h"
#include "game/career/achievements/AchievementManager.h"
#include "game/config/ErrorTips.h"
#include "game/config/GameConst.h"
#include "game/config/LangID.h"
#include "game/config/ScreenIds.h"
#include "game/panels/AdvoacteSucceedProperties.h"
#include "game/save/RecordManager.h"

namespace {

void CloseDeal(int money) {
    User& user = User::Instance();
    user.AddMoney(money, AppEventConst::MONEY_CHANGE_REASON::Salary);
    // The achievement check takes the new total, so the money has to be added first.
    AchievementManager::Instance().Check(AchievementConst::AchievementId::Money, user.Money());
    ClosePanel(ScreenIds::AdvocateUI);
    OpenPanel(ScreenIds::AdvocateSucceedUI, AdvoacteSucceedProperties(money));
    AdvocateLogic::Status = AdvocateStatus::MoreThanOne;
    // Saving comes last, so that the record is asked for with the money already in it.
    RecordManager::Instance().SaveRecord();
}

}  // namespace

void AdvocateLogic::ShowButton() {
    // The first vacation's date depends on the loaded data version, which must have an entry, or
    // at() throws.
    const bool tooEarly = GameTime::NowTime < GameConst::FIRST_VACATION.at(GameManager::Instance().Csv_Version);
    Narvo::EventManager::Instance().Dispatch(tooEarly ? "AdvocateHid" : "AdvocateShow");
}

void AdvocateLogic::Cost(AdvocateType type) {
    if (Status == AdvocateStatus::MoreThanOne) return ErrorTips::Show(LangID::ErrorMoreThanOne);
    if (Status == AdvocateStatus::HasBattle) return ErrorTips::Show(LangID::ErrorCantAdvocate);
    const AdvocateData& deal = IAPConst::advocateDic.at(static_cast<int>(type));
    // The amount is copied into the callback, which may run after Cost has returned.
    IAPManager::Instance().Buy(deal.operationId, deal.cost, [money = deal.money] { CloseDeal(money); });
}
