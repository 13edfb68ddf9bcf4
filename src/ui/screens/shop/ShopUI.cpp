#include "ui/screens/shop/ShopUI.h"

#include "game/career/IAPConst.h"
#include "game/career/IAPManager.h"
#include "game/career/User.h"
#include "game/config/ErrorTips.h"
#include "game/config/Lang.h"
#include "game/panels/SecondaryConfirmationProperties.h"
#include "ui/screens/shop/MedicineSale.h"
#include "ui/widgets/utilities/DiamondPrice.h"

using namespace engine;

namespace {

constexpr int Medium = static_cast<int>(ExpMedicineType::Medium);
constexpr int High = static_cast<int>(ExpMedicineType::High);
constexpr float FlyInSeconds = 0.2f;

const ExpMedicine& ActiveMedicine() {
    return IAPConst::medicineDic.at(User::Instance().GetExpBuff());
}

std::string GetMedicineDes() {
    return Lang::Get(LangID::MedicineFullDes, {{"Medicine", Lang::Get(ActiveMedicine().name)}});
}

// A purchase that the player is asked about first.
struct Offer {
    int TitleId;
    int QuestionId;
    int MedicineNameId;
    IAPOperation Operation;
    int Price;
    IAPManager::Callback Deliver;
};

void Propose(const Offer& offer) {
    if (!DiamondPrice::CanPay(offer.Price)) return ErrorTips::DiamondNotEnoughError();

    using Dialog = SecondaryConfirmationProperties;
    const auto question = Lang::Get(
        offer.QuestionId, {{"Diamond", std::to_string(offer.Price)}, {"Medicine", Lang::Get(offer.MedicineNameId)}});
    const auto buy = [offer] { IAPManager::Instance().Buy(offer.Operation, offer.Price, offer.Deliver); };
    OpenPanel(ScreenIds::SecondaryConfirmationUI, Dialog(offer.TitleId, question, buy, Dialog::Type::Normal));
}

void OnAddCount() {
    Propose({.TitleId = LangID::MedicineAddCountTitle,
             .QuestionId = LangID::MedicineAddCountDes,
             .MedicineNameId = ActiveMedicine().name,
             .Operation = IAPOperation::EXP_COUNT_ADD,
             .Price = User::Instance().GetBuffCountAddCost(),
             .Deliver = [] { User::Instance().AddExpBuffCount(); }});
}

void OnUpgrade(int target) {
    MedicineSale::WarnIfRetiring([target] {
        Propose({.TitleId = LangID::MedicineUpgradeTitle,
                 .QuestionId = LangID::MedicineUpgradeDes,
                 .MedicineNameId = IAPConst::medicineDic.at(target).name,
                 .Operation = target == Medium ? IAPOperation::EXP_UPGRADE_MEDIUM : IAPOperation::EXP_UPGRADE_HIGH,
                 .Price = User::Instance().GetExpBuffUpgradeCost(target),
                 .Deliver = [target] { User::Instance().UpgradeBuff(target); }});
    });
}

}  // namespace

void ShopUI::WhenCreated() {
    _costTextColor = highUpgradeCostText->GetColor();
    for (int id = 1; const auto& row : medicineShopItems) row->SetData(id++);
}

void ShopUI::AddListeners() {
    CloseOnTap(closeBtn);
    OnTap(addBtn, &OnAddCount);
    OnTap(mediumUpgradeBtn, [] { OnUpgrade(Medium); });
    OnTap(highUpgradeBtn, [] { OnUpgrade(High); });
    OnEvent(DiamondPrice::BalanceChanged, {this, &ShopUI::ShowPrices});
    OnEvent("BuyExpMedicine", {this, &ShopUI::OnExpMedicineBought});
    OnEvent("AddExpMedicineCount", {this, &ShopUI::OnExpCountAdd});
    OnEvent("UpgradeExpMedicine", {this, &ShopUI::OnExpMedicineUpgrade});
}

void ShopUI::OnPropertiesSet() {
    PlaySound(SoundId::PANEL_POPUP);
    ShowMedicinePage();
}

void ShopUI::ShowMedicinePage() {
    _animation.Complete();
    const bool active = User::Instance().HasExpBuff();
    medicineScroll->SetActive(!active);
    medicineBuff->SetActive(active);
    if (active) {
        SetExpBuffInfo();
        SetBattleText();
        SetUpgradeBtns();
    }
    ShowPrices();
}

void ShopUI::ShowPrices() {
    diamondTxt->SetNumber(DiamondPrice::Balance());
    const User& user = User::Instance();
    if (!user.HasExpBuff()) {
        for (const auto& row : medicineShopItems) row->SetDiamondColor();
        return;
    }
    const auto show = [this](Text& text, int price) {
        text.SetNumber(price);
        DiamondPrice::Tint(text, price, _costTextColor);
    };
    show(*addCostText, user.GetBuffCountAddCost());
    show(*mediumUpgradeCostText, user.GetExpBuffUpgradeCost(Medium));
    show(*highUpgradeCostText, user.GetExpBuffUpgradeCost(High));
}

void ShopUI::SetExpBuffInfo() {
    const ExpMedicine& medicine = ActiveMedicine();
    medicineName->SetText(Lang::Get(medicine.name));
    medicineDes->SetText(GetMedicineDes());
    additionText->SetText(MedicineSale::BonusText(medicine));
    medicineIcon->SetSprite(medicine.icon);
}

void ShopUI::SetBattleText() {
    battleText->SetText(std::to_string(User::Instance().GetExpBuffCount()) + Lang::Get(LangID::CHANG));
}

void ShopUI::SetUpgradeBtns() {
    const int active = User::Instance().GetExpBuff();
    mediumUpgradeBtn->SetActive(active < Medium);
    highUpgradeBtn->SetActive(active < High);
}

void ShopUI::OnExpMedicineBought() {
    ShowMedicinePage();
    medicineScroll->SetActive(true);
    Rect::Of(*medicineBuff).SetAnchoredPosition({700, 0});
    const auto putShelfAway = [this] {
        medicineScroll->SetActive(false);
        Rect::Of(*medicineScroll).SetAnchoredPosition({});
    };
    MedicineInfoFlyIn(Sequence(*this)
                          .Append(Tweens::MoveY(*medicineScroll, -800, 0.2f).SetEase(Ease::Linear))
                          .AppendCallback(putShelfAway)
                          .AppendInterval(0.2f)
                          .Append(Tweens::MoveX(*medicineBuff, 0, 0.25f).SetEase(Ease::InQuad)));
}

void ShopUI::OnExpCountAdd() {
    SetBattleText();
    ShowPrices();
}

void ShopUI::OnExpMedicineUpgrade() {
    ShowMedicinePage();
    medicineBuffPad->SetRotationY(0);
    MedicineInfoFlyIn(Sequence(*this).Append(Tweens::RotateY(*medicineBuffPad, 3 * 360, 1.5f)));
}

void ShopUI::MedicineInfoFlyIn(const Sequence& leadIn) {
    auto& badge = CanvasGroup::Of(*medicineBadge);
    auto& info = CanvasGroup::Of(*medicineInfoPanel);
    medicineDes->SetText("");
    badge.SetAlpha(0);
    badge.GetRect().SetScale(3);
    info.SetAlpha(0);
    _animation = leadIn.Append(Tweens::Fade(badge, 1, FlyInSeconds).SetEase(Ease::Linear))
                     .Join(Tweens::Scale(badge, 1, FlyInSeconds).SetEase(Ease::Linear))
                     .Join(Tweens::Type(*medicineDes, GetMedicineDes(), FlyInSeconds).SetEase(Ease::Linear))
                     .Join(Tweens::Fade(info, 1, FlyInSeconds).SetEase(Ease::Linear));
}
