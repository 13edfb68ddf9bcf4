#include "ui/screens/shop/ShopItemMedicine.h"

#include "game/career/IAPConst.h"
#include "game/career/IAPManager.h"
#include "game/career/User.h"
#include "game/career/achievements/AchievementManager.h"
#include "game/config/Lang.h"
#include "ui/screens/shop/MedicineSale.h"
#include "ui/widgets/utilities/DiamondPrice.h"
#include "ui/widgets/utilities/TapSound.h"

namespace {

void Purchase(const ExpMedicine& medicine) {
    IAPManager::Instance().Buy(medicine.operatoinId, medicine.cost, [medicine] {
        User::Instance().AddExpBuff(medicine);
        AchievementManager::Instance().Check(AchievementConst::AchievementId::BuyExpMedicine);
    });
}

}  // namespace

void ShopItemMedicine::WhenCreated() {
    buyBtn->OnClick.Add(WithSound({this, &ShopItemMedicine::OnBuy}));
    diamondTextColor = diamondText->GetColor();
}

void ShopItemMedicine::SetData(int id) {
    const ExpMedicine* medicine = IAPConst::medicineDic.Find(id);
    if (!medicine) return;
    medicineData = medicine;
    nameText->SetText(Lang::Get(medicine->name));
    battleText->SetText(Lang::Get(LangID::MedicineDes, {{"Count", std::to_string(medicine->count)}}));
    diamondText->SetNumber(medicine->cost);
    buffText->SetText("EXP" + MedicineSale::BonusText(*medicine));
    icon->SetSprite(medicine->icon);
}

void ShopItemMedicine::SetDiamondColor() {
    if (medicineData) DiamondPrice::Tint(*diamondText, medicineData->cost, diamondTextColor);
}

void ShopItemMedicine::OnBuy() {
    MedicineSale::WarnIfRetiring([medicine = *medicineData] { Purchase(medicine); });
}
