/*
 * Restores stamina through a free route or a diamond purchase. The free button and both video
 * buttons share OnVideo, while OnConfirm starts a purchase that ends in OnPaid or in a callback
 * that lifts the lock. Both routes save the record after the stamina is added, so the save
 * includes it. The price is tinted on opening and again whenever the balance changes.
 */
#include "ui/screens/health/PowerRecoveryUI.h"

#include <fmt/format.h>

#include "game/career/IAPConst.h"
#include "game/career/IAPManager.h"
#include "game/career/User.h"
#include "game/panels/TipProperties.h"
#include "game/save/RecordManager.h"
#include "ui/widgets/utilities/DiamondPrice.h"
#include "ui/widgets/utilities/Palette.h"

using namespace engine;

namespace {

// Used both for the stamina granted and for the tip's text, so the two always match.
constexpr int RecoveredHP = 180;
// Long enough for the panel to close, so that a double tap buys once.
constexpr float ConfirmLockSeconds = 0.2f;

}  // namespace

void PowerRecoveryUI::AddListeners() {
    const Listener<> recover{this, &PowerRecoveryUI::OnVideo};
    CloseOnTap(closeBtn);
    OnTap(confirmBtn, {this, &PowerRecoveryUI::OnConfirm}, NoSound);
    OnTap(freeBtn, recover, NoSound);
    videoBtn->InitCallback(VideoConfig::VideoId::PowerRecovery, recover);
    internationalVidoeBtn->InitCallback(VideoConfig::VideoId::PowerRecovery, recover);
    OnEvent(DiamondPrice::BalanceChanged, {this, &PowerRecoveryUI::SetDiamondTextColor});
}

void PowerRecoveryUI::RemoveListeners() {
    // The video callbacks are set through InitCallback and not through OnTap, so they are taken
    // off here by hand.
    videoBtn->RemoveListener();
    internationalVidoeBtn->RemoveListener();
}

void PowerRecoveryUI::OnPropertiesSet() {
    PlaySound(SoundId::PANEL_POPUP);
    confirmTxt->SetNumber(IAPConst::POWER);
    UpdateBtnsUI();
    SetDiamondTextColor();
}

// Offers the free button and its tip in place of the video buttons.
void PowerRecoveryUI::UpdateBtnsUI() {
    internationalCanvas->SetActive(false);
    videoBtn->SetActive(false);
    freeBtn->SetActive(true);
    freeTipText->SetActive(true);
}

void PowerRecoveryUI::SetDiamondTextColor() {
    DiamondPrice::Tint(*confirmTxt, IAPConst::POWER, Palette::Price);
}

void PowerRecoveryUI::OnVideo() {
    User::Instance().AddHPByAD();
    Close();
    RecordManager::Instance().SaveRecord();
}

void PowerRecoveryUI::OnConfirm() {
    // The exchange sets the flag and returns its old value: the first tap gets false and goes on,
    // a second gets true and stops.
    if (std::exchange(_confirm, true)) return;
    IAPManager::Instance().Buy(IAPOperation::COACH_POWER, IAPConst::POWER, Listener<>{this, &PowerRecoveryUI::OnPaid},
                               Listener<>{this, [this] { _confirm = false; }});
}

void PowerRecoveryUI::OnPaid() {
    User::Instance().AddHPByDiamond(RecoveredHP);
    OpenPanel(ScreenIds::TipsUI, TipProperties(fmt::format("{}+{}", Lang::Get(LangID::ThingHP), RecoveredHP)));
    RecordManager::Instance().SaveRecord();
    PlaySound(SoundId::NORMAL_BTN_CLICK);
    Close();
    // Unscaled time keeps the delay at 0.2 real seconds even when the game's time scale is slowed
    // or stopped.
    Tweens::After(*this, ConfirmLockSeconds, [this] { _confirm = false; }).SetUnscaled();
}
