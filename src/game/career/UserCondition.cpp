/*
 * Changes the player's stamina, money and injury, which are kept in Model, and works out his
 * salary and the treatment prices. Stamina changes made here end in StoreHP, and money changes
 * dispatch "Money" once the new amount is in place. A treatment that heals marks the model first
 * and then goes through InjuredRecovery, which clears the kept prices, queues messages and
 * dispatches "Injury". The record is saved after that, by Treatment or by the purchase callback;
 * the stamina and money methods do not save by themselves.
 */
#include <algorithm>

#include "engine/Numbers.h"
#include "framework/client/EventManager.h"
#include "framework/client/PanelEvents.h"
#include "game/career/GameTime.h"
#include "game/career/IAPConst.h"
#include "game/career/IAPManager.h"
#include "game/career/User.h"
#include "game/career/achievements/AchievementManager.h"
#include "game/career/club/UserClubManager.h"
#include "game/career/messages/TextMessages.h"
#include "game/career/messages/UserMessageManager.h"
#include "game/career/player/UserAbilityManager.h"
#include "game/career/player/UserModel.h"
#include "game/career/training/UserTrainManager.h"
#include "game/competition/clubs/Club.h"
#include "game/config/ErrorTips.h"
#include "game/config/GameConst.h"
#include "game/config/ScreenIds.h"
#include "game/config/XShake.h"
#include "game/save/RecordManager.h"

using namespace engine;
using AchievementConst::AchievementId;
using MoneyReason = AppEventConst::MONEY_CHANGE_REASON;

// Both parts are added before the floor, so their fractions count together: endurance 6 and
// willpower 7 give 2.4 + 0.7 = 3.1 on top of INIT_MAX_HP.
int User::GetMaxHP() const {
    const auto endurance = static_cast<float>(AbilityManager->GetEnduranceLevel());
    const auto willpower = static_cast<float>(AbilityManager->GetWillpowerLevel());
    return FloorToInt(endurance / 2.5f + willpower / 10 + GameConst::INIT_MAX_HP);
}

// A buff of 0 gives 2 a day and a buff of 50 gives (100 + 200) / 100 = 3.
double User::GetDayHPBack() const {
    return (static_cast<float>(TrainManager->GetPowerPTBuff()) * 2 + 200) / 100;
}

void User::AddHP(double addon, bool canOverFlow, int /*reason*/) {
    // Stamina that is above the maximum already is not cut back.
    const double cap = std::max<double>(GetMaxHP(), Model->HP);
    // With a maximum of 10, adding 3 to 9 stores 10, or 12 when canOverFlow is set.
    const double hp = Model->HP + addon;
    StoreHP(canOverFlow ? hp : std::min(hp, cap));
}

void User::AddHPByAD() {
    AddHP(GameConst::ADD_HP_BY_AD, true, Reason::CHANGE_HP_BY_AD);
}

// The maximum is not applied here, so the result may lie above it.
void User::AddHPByDiamond(double addon) {
    StoreHP(Model->HP + addon);
}

void User::DelHP(double amount, int /*reason*/) {
    StoreHP(std::max(Model->HP - amount, 0.0));
}

void User::DelHPByBattle() {
    DelHP(Model->GetBattleHPSpend(), Reason::CHANGE_HP_BY_BATTLE);
}

// The event follows the write, so a listener that reads the model gets the new value.
void User::StoreHP(double hp) {
    Model->HP = RoundHalfEven(hp, 2);
    Narvo::EventManager::Instance().Dispatch("HP");
}

void User::AddMoney(double addon, MoneyReason /*reason*/) {
    Model->Money += addon;
    Narvo::EventManager::Instance().Dispatch("Money");
}

bool User::DelMoney(int amount, bool needTips, MoneyReason /*reason*/) {
    // Without needTips the charge is forced: taking 80 from 50 leaves 0 and returns true. With it
    // the same charge leaves 50 and returns false.
    if (needTips && Model->Money < amount) {
        ErrorTips::Show(LangID::ErrorMoneyNotEnough);
        return false;
    }
    Model->Money = std::max(Model->Money - amount, 0.0);
    Narvo::EventManager::Instance().Dispatch("Money");
    return true;
}

int User::GetWeekSalary() const {
    if (!ClubManager->Club) return 0;
    // The total includes the player, so his share is 0 unless he is the whole team.
    const int total = ClubManager->Club->GetTotalAtkAndDef();
    const std::int64_t share = total == 0 ? 0 : Model->GetAtkAndDef() / total;
    // A share of 0 pays the plain salary. The share is 64 bits wide, so the product is not cut to
    // int before Saturate sees it.
    return Saturate(Model->Salary * (share + 1));
}

int User::GetWeekMoneyCost() const {
    return TrainManager->GetWeekCost();
}

void User::AddSalaryWeek() {
    AddMoney(GetWeekSalary(), MoneyReason::Salary);
}

// A part of a day counts as a whole one, and an end time that has passed gives 0.
int User::InjuryDaysLeft() const {
    const auto seconds = static_cast<float>(Model->InjuredEndTime - GameTime::NowTime);
    return std::max(CeilToInt(seconds / GameConst::DAY), 0);
}

int User::GetOperationCost() {
    // 0 means that no price is set yet. The price is kept so that the amount shown and the amount
    // charged agree. A factor of 10, 4 days and a salary of 1000 make 10 * 4 * 1000 / 20 = 2000.
    if (_operationCost == 0) {
        const double twentiethsPerDay = XShake::GetPointBetween(5, 20);
        _operationCost = Truncate(twentiethsPerDay * InjuryDaysLeft() * Model->Salary / 20);
    }
    return _operationCost;
}

int User::GetDiamondCost() {
    _diamondCost = Truncate(static_cast<float>(InjuryDaysLeft()) * IAPConst::TREATMENT_PER_DAY);
    return _diamondCost;
}

bool User::Treatment(int treatmentType) {
    // Type 0 stands for no choice yet. After a choice the same type may come again, but another
    // one is refused.
    const bool choseAnother = Model->TreatedType != 0 && Model->TreatedType != treatmentType;
    if (Model->IsTreatedEnd || choseAnother) return false;

    bool treated = true;
    switch (treatmentType) {
        case TreatmentType::CONSERVATIVE: TreatmentConservative(); break;
        case TreatmentType::OPERATION: treated = TreatmentOperation(); break;
        default: TreatmentGiveUp(); break;
    }
    RecordManager::Instance().SaveRecord();
    return treated;
}

void User::TreatmentConservative() {
    Model->InjuredTreatment(TreatmentType::CONSERVATIVE, GameTime::NowTime);
    InjuredRecovery(Reason::RECOVERY_CONSERVATIVE);
}

bool User::TreatmentOperation() {
    // The payment comes first, so a player who cannot pay keeps his injury and his choice.
    if (!DelMoney(GetOperationCost(), true, MoneyReason::Treatment)) return false;
    Model->InjuredTreatment(TreatmentType::OPERATION, 0);
    InjuredRecovery(Reason::RECOVERY_OPERATION);
    return true;
}

// InjuredRecovery is not involved, so the message and the "Injury" event are issued here.
bool User::TreatmentGiveUp() {
    Model->GiveUPTreatment();
    MessageManager->Add<TreatmentMessage>(TreatmentType::GIVE_UP, 0);
    MessageManager->HandleInjuredMessage();
    Narvo::EventManager::Instance().Dispatch("Injury");
    return true;
}

void User::TreatmentWithDiamond() {
    // The treatment happens inside the callback, which holds a plain pointer to this user, so the
    // user must still exist when it runs.
    IAPManager::Instance().Buy(IAPOperation::TREATMENT, GetDiamondCost(), [this] {
        Model->InjuredTreatment(TreatmentType::DIAMOND, 0);
        InjuredRecovery(Reason::RECOVERY_DIAMOND);
        ClosePanel(ScreenIds::TreatmentUI);
        AchievementManager::Instance().Check(AchievementId::OperationTreatment);
        RecordManager::Instance().SaveRecord();
    });
}

void User::InjuredRecovery(int reason) {
    Model->InjuredRecovery();
    // Clearing the price makes the next injury get one of its own.
    _operationCost = 0;
    _diamondCost = 0;
    MessageManager->Add<InjuredRecoveryMessage>(reason);
    if (reason == Reason::RECOVERY_OPERATION || reason == Reason::RECOVERY_CONSERVATIVE) {
        MessageManager->HandleInjuredMessageRecovery();
    } else if (reason == Reason::RECOVERY_DIAMOND) {
        MessageManager->HandleInjuredMessage();
    }
    Narvo::EventManager::Instance().Dispatch("Injury");
}
