/*
 * Puts the club manager's two raise figures into words, then sends the request. The figures are
 * asked for on each opening, and the answer goes straight to the result card.
 */
#include "ui/screens/contracts/SalaryAskUI.h"

#include "game/career/User.h"
#include "game/career/club/UserClubManager.h"
#include "game/config/ColorString.h"
#include "game/config/Lang.h"
#include "ui/screens/contracts/UserSalaryResultUI.h"

// Both bounds matter: 9 is already Excellent, but 8 is still Commonly, so 8.5 reads Good. Only
// Excellent has a colour of its own.
std::string SalaryAskUI::GetUserPerformanceText(double performance) {
    if (performance >= 9) return ColorString::GetColorString("#20d3e8", Lang::Get(LangID::Excellent));
    return ColorString::GetColorString("#20e825", Lang::Get(performance > 8 ? LangID::Good : LangID::Commonly));
}

// 100 and above reads ExtremelyHigh, 80 to 99 High, and 79 or less Secondary.
std::string SalaryAskUI::GetUserSuccessRatioText(int percentage) {
    if (percentage >= 100) return Lang::Get(LangID::ExtremelyHigh);
    return Lang::Get(percentage >= 80 ? LangID::High : LangID::Secondary);
}

void SalaryAskUI::AddListeners() {
    CloseOnTap(closeBtn);
    OnTap(confirmBtn, {this, &SalaryAskUI::OnConfirm});
}

void SalaryAskUI::OnPropertiesSet() {
    PlaySound(SoundId::PANEL_POPUP);
    const auto clubs = User::Instance().ClubManager;
    performanceText->SetText(GetUserPerformanceText(clubs->ApplySalaryAdjustmentPerformance()));
    successRatioText->SetText(GetUserSuccessRatioText(clubs->ApplySalaryAdjustmentSuccessPercentage()));
}

void SalaryAskUI::OnConfirm() {
    // The result card takes any salary above 0 as a success and the rest as a refusal.
    const int salary = User::Instance().ClubManager->ApplySalaryAdjustment();
    Close();
    OpenPanel(ScreenIds::UserSalaryResultUI, UserSalaryResultProperties(salary));
}
