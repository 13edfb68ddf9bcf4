/*
 * Spends the experience that waits to be assigned and manages the medicine that adds to it. Model
 * holds the number of waiting shares, the size of a share, the medicine id and its uses left,
 * while MedicineExp is the bonus per share. AddMedicineExp sets that bonus and takes a use;
 * AssignExpOnce then pays out share and bonus together. Buying or upgrading while shares wait
 * works the bonus out again. Changes are saved before the purchase events go out.
 */
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "framework/client/EventManager.h"
#include "game/career/IAPConst.h"
#include "game/career/User.h"
#include "game/career/messages/FunctionMessages.h"
#include "game/career/messages/UserMessageManager.h"
#include "game/career/player/UserAbilityManager.h"
#include "game/career/player/UserModel.h"
#include "game/save/RecordManager.h"

using namespace engine;

namespace {

// The player is reminded when this many uses of his medicine are left, or fewer.
constexpr int FewUsesLeft = 3;

// Null means that the id has no row, which the callers read as holding no medicine.
const ExpMedicine* FindMedicine(int id) {
    return IAPConst::medicineDic.Find(id);
}

// The fraction is dropped: an addition of 0.5 on a share of 25 gives 12.
int Bonus(const ExpMedicine& medicine, int share) {
    return Truncate(medicine.expAddition * static_cast<float>(share));
}

float CostPerUse(const ExpMedicine& medicine) {
    return static_cast<float>(medicine.cost) / static_cast<float>(medicine.count);
}

}  // namespace

bool User::CheckCanAssignExpOnce() const {
    return Model->AssignedExpCount > 0 && Model->AssignedExp > 0;
}

// MedicineExp stays as it is, so the shares that follow get the same bonus.
void User::AssignExpOnce(int abilityId) {
    if (!CheckCanAssignExpOnce()) return;
    --Model->AssignedExpCount;
    AbilityManager->AddAbilityExp(abilityId, Saturate(std::int64_t{Model->AssignedExp} + MedicineExp), true);
    RecordManager::Instance().SaveRecord();
}

void User::AddMedicineExp(int exp) {
    if (!HasExpBuff()) {
        // A bonus from an earlier call must not be added to the new shares.
        MedicineExp = 0;
        return;
    }
    MedicineExp = Bonus(*FindMedicine(Model->ExperienceBuff), exp);
    const int usesLeft = --Model->ExperienceBuffCount;
    // Going from 4 uses to 3 sends a reminder; using the last one does not.
    if (usesLeft > 0 && usesLeft <= FewUsesLeft) MessageManager->Add<MedicineMessage>(usesLeft);
    RecordManager::Instance().SaveRecord();
}

bool User::HasExpBuff() const {
    return FindMedicine(Model->ExperienceBuff) && Model->ExperienceBuffCount > 0;
}

int User::GetExpBuff() const {
    return Model->ExperienceBuff;
}

int User::GetExpBuffCount() const {
    return Model->ExperienceBuffCount;
}

// The better medicine is the one with the next id, so the ids in the table must follow each other
// without gaps.
bool User::CanExpBuffUpgrade() const {
    return FindMedicine(Model->ExperienceBuff) && FindMedicine(Model->ExperienceBuff + 1);
}

void User::AddExpBuff(const ExpMedicine& medicine) {
    Model->ExperienceBuff = medicine.id;
    Model->ExperienceBuffCount = medicine.count;
    // Shares already waiting profit at once, which costs a use: a pack of 10 starts with 9.
    if (Model->AssignedExpCount > 0) {
        MedicineExp = Bonus(medicine, Model->AssignedExp);
        --Model->ExperienceBuffCount;
        Narvo::EventManager::Instance().Dispatch("BuyExpMedicineWhenBattleEnd");
    }
    RecordManager::Instance().SaveRecord();
    Narvo::EventManager::Instance().Dispatch("BuyExpMedicine");
}

void User::UpgradeBuff(int medicineType) {
    if (Model->ExperienceBuff >= medicineType) return;
    const ExpMedicine& medicine = IAPConst::medicineDic.at(medicineType);
    Model->ExperienceBuff = medicineType;
    // The uses left carry over, and none is taken for the new bonus.
    if (Model->AssignedExpCount > 0) {
        MedicineExp = Bonus(medicine, Model->AssignedExp);
        Narvo::EventManager::Instance().Dispatch("UpgradeExpMedicineWhenBattleEnd");
    }
    RecordManager::Instance().SaveRecord();
    Narvo::EventManager::Instance().Dispatch("UpgradeExpMedicine");
}

// The price is the difference per use, times the uses left, rounded up. From 30 for 10 uses to 50
// for 10 uses, with 4 left, it is (5 - 3) * 4 = 8. The present medicine needs a row too, which
// CanExpBuffUpgrade checks.
int User::GetExpBuffUpgradeCost(int medicineType) const {
    if (Model->ExperienceBuff >= medicineType) return 0;
    const float step = CostPerUse(IAPConst::medicineDic.at(medicineType)) -
                       CostPerUse(IAPConst::medicineDic.at(Model->ExperienceBuff));
    return CeilToInt(step * static_cast<float>(Model->ExperienceBuffCount));
}

void User::AddExpBuffCount() {
    const ExpMedicine* medicine = FindMedicine(Model->ExperienceBuff);
    if (!medicine) return;
    const int before = Model->ExperienceBuffCount;
    // A refill adds a full pack to what is left: 2 uses and a pack of 10 make 12.
    Model->ExperienceBuffCount += medicine->count;
    Log::Info("Medicine refilled from {} to {} uses", before, Model->ExperienceBuffCount);
    RecordManager::Instance().SaveRecord();
    Narvo::EventManager::Instance().Dispatch("AddExpMedicineCount");
}

int User::GetBuffCountAddCost() const {
    const ExpMedicine* medicine = FindMedicine(Model->ExperienceBuff);
    return medicine ? medicine->cost : 0;
}
