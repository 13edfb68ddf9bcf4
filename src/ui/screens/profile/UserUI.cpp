/*
 * Fills the player's tab in two stages. The name, money, contract and red point are written as
 * soon as the properties are set, while the fame bar and the abilities wait for PlayAnim at the
 * end of the opening transition. ShowTerms is kept apart because it also runs later, on the close
 * event. Leaving the career passes through a confirmation panel before ReturnCb logs out.
 */
#include "ui/screens/profile/UserUI.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/ui/drawing/RichText.h"
#include "game/career/GameManager.h"
#include "game/career/User.h"
#include "game/career/club/UserClubManager.h"
#include "game/career/player/UserAbilityManager.h"
#include "game/career/player/UserModel.h"
#include "game/config/ConfigManger.h"
#include "game/config/ErrorTips.h"
#include "game/config/Lang.h"
#include "game/config/tables/UserPrestigeConfig.h"
#include "game/panels/SecondaryConfirmationProperties.h"
#include "services/game-layer/analytics/AppEventManager.h"
#include "ui/widgets/abilities/AbilityItem.h"
#include "ui/widgets/common/ClubIcon.h"
#include "ui/widgets/utilities/RowBand.h"

using namespace engine;

namespace {

// The number of rows created, and so the most abilities that the tab can show.
constexpr int AbilityRowCount = 12;

const UserPrestigeConfig& FameLevel(int fans) {
    const auto& levels = AllConfigs<UserPrestigeConfig>();
    for (const auto& level : levels) {
        // A band starts at totalFans and is upFans wide, with its end excluded: from 100 with a
        // width of 50, 149 fans still match and 150 go on to the next level. The first match wins,
        // so the table must be in ascending order.
        if (fans - level.totalFans < level.upFans) return level;
    }
    Log::Info("粉丝数爆炸");
    return levels.at(levels.size() - 1);
}

float FameShare(const UserPrestigeConfig& level, int fans) {
    // The last band is all but endless, and would leave a legend with an empty bar.
    if (&level == &AllConfigs<UserPrestigeConfig>().back()) return 1;
    // With 125 fans in a band that starts at 100 and is 50 wide, this gives 25 / 50 = 0.5. Without
    // the casts the integer division would give 0.
    return static_cast<float>(fans - level.totalFans) / static_cast<float>(level.upFans);
}

}  // namespace

void UserUI::WhenCreated() {
    for (int i = 0; i < AbilityRowCount; ++i) {
        auto& row = abilityTemplate.Instantiate<AbilityItem>(&scroll->Content().GetObject());
        RowBand(*row.GetObject().GetComponent<Image>()).Fade(i, 0, 1);
        _abilityRows.emplace_back(&row);
    }
    // The bar's tween would otherwise run while the panel is still moving in.
    InTransitionFinished.Add({this, &UserUI::PlayAnim});
}

void UserUI::AddListeners() {
    OnTap(payRiseBtn, {this, &UserUI::OnPayRise});
    OnTap(transferBtn, {this, &UserUI::OnTransfer});
    OnTap(talkBtn, [] { OpenPanel(ScreenIds::UserTalksUI); });
    OnTap(summaryBtn, [] { OpenPanel(ScreenIds::PersonalSummaryUI); });
    OnTap(returnBtn, {this, &UserUI::OnReturn});
    OnEvent("MainUIRedPoint", {this, &UserUI::OnRedPoint});
    // The dialogs that open over this tab may end in a raise or at another club.
    OnEvent("UIClosePanel", {this, &UserUI::ShowTerms});
}

void UserUI::OnPropertiesSet() {
    nameText->SetText(AsTyped(User::Instance().Name()));
    ShowTerms();
    OnRedPoint();
}

void UserUI::ShowTerms() {
    // SetContract reads the salary from the model, so without one the texts keep what they showed.
    if (!User::Instance().Model) return;
    SetFinance();
    SetContract();
}

void UserUI::PlayAnim() {
    SetPrestige();
    SetAbilities();
}

void UserUI::SetFinance() {
    const User& user = User::Instance();
    // Fifteen digits keep large sums out of exponent form: 1500000 stays as it is, where a plain
    // "g" would give 1.5e+06.
    coinText->SetText(fmt::format("{:.15g}", user.Money()));
    weeklyIncomeText->SetNumber(user.GetWeekSalary());
    weeklyExpensesText->SetNumber(user.GetWeekMoneyCost());
}

void UserUI::SetContract() {
    const auto clubs = User::Instance().ClubManager;
    // A player may be without a club. The icon is hidden then, and a text for free players takes
    // the place of the club's name.
    clubIcon->SetActive(clubs->Club != nullptr);
    if (clubs->Club) {
        SetClubIcon(*clubIcon, std::to_string(clubs->GetClubId()));
        clubNameText->SetText(clubs->GetClubName());
    } else {
        clubNameText->SetText(Lang::Get(LangID::UIFreeClubPlayer));
    }
    weeklySalaryText->SetNumber(User::Instance().Model->Salary);
}

void UserUI::SetPrestige() {
    const int fans = User::Instance().Fans();
    const auto& level = FameLevel(fans);
    fansText->SetNumber(fans);
    prestigeText->SetText(level.name());

    // An earlier fill that is still running would go on writing to the bar after the reset to 0.
    Tweens::Kill(*prestigeProgress);
    prestigeProgress->SetFillAmount(0);
    Tweens::Fill(*prestigeProgress, FameShare(level, fans), 0.3f);
}

void UserUI::SetAbilities() {
    const auto& abilities = User::Instance().AbilityManager->AbilityDic;
    auto ability = abilities.begin();
    for (const auto& row : _abilityRows) {
        row->SetActive(ability != abilities.end());
        // The loop goes on after the last ability, because the rows that are left over must be
        // hidden: with five abilities, rows six to twelve go off.
        if (ability == abilities.end()) continue;
        row->SetData(ability->second);
        ++ability;
    }
}

void UserUI::OnRedPoint() {
    const auto clubs = User::Instance().ClubManager;
    talkRedPoint->SetActive(clubs && clubs->RedPointNotice);
}

void UserUI::OnPayRise() {
    if (User::Instance().ClubManager->CheckCanSalaryAdjustment()) OpenPanel(ScreenIds::SalaryAskUI);
}

void UserUI::OnTransfer() {
    const int refusal = User::Instance().ClubManager->CheckCanJobHopping();
    // 0 means that the player may ask. Of the refusals only the one for today has its own text;
    // any other code gets the twelve-week text.
    if (refusal == 0) {
        OpenPanel(ScreenIds::UserTransferUI);
    } else {
        const bool askedToday = refusal == Reason::JOBHOPPING_ERROR_TODAY;
        ErrorTips::Show(askedToday ? LangID::ErrorJobHoppingToday : LangID::ErrorJobHopping12Week);
    }
}

void UserUI::OnReturn() {
    // The answer comes later and from another panel, so the callback holds a handle to this one
    // and not a bare pointer.
    const auto leave = [self = Handle<UserUI>(this)] { self->ReturnCb(); };
    OpenPanel(ScreenIds::SecondaryConfirmationUI,
              SecondaryConfirmationProperties(LangID::ReturnToSavesQuestion, leave,
                                              SecondaryConfirmationProperties::Type::Normal));
}

// Runs only once the player has confirmed. The event goes out before the logout, and the save
// screen opens after it.
void UserUI::ReturnCb() {
    Hide();
    Narvo::SDK::AppEventManager::Instance().LeaveGame(0);
    GameManager::Instance().Logout();
    OpenPanel(ScreenIds::SaveUI);
}
