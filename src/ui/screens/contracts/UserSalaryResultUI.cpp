/*
 * Shows the outcome of a raise request by switching between the success and failure parts. One
 * flag drives both pairs, so exactly one pair is active. The salary is written only on success.
 */
#include "ui/screens/contracts/UserSalaryResultUI.h"

#include "game/config/Lang.h"

void UserSalaryResultUI::AddListeners() {
    CloseOnTap(closeBtn);
    CloseOnTap(confirmBtn);
}

void UserSalaryResultUI::OnPropertiesSet() {
    PlaySound(SoundId::PANEL_POPUP);
    const bool success = Properties->success;
    successGo->SetActive(success);
    SuccessTips->SetActive(success);
    failGo->SetActive(!success);
    FailTips->SetActive(!success);
    titleText->SetText(Lang::Get(success ? LangID::SalaryAdjustmentSucceeded : LangID::SalaryAdjustmentFailed));
    if (success) salaryText->SetText(std::to_string(Properties->salary) + Lang::Get(LangID::EveryWeek));
}
