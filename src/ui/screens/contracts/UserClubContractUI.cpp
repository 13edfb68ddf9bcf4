/*
 * Shows one contract offer and carries the player's answer to the club manager. OnPropertiesSet
 * fills the card from the offer, the offering club and the player's own position and salary.
 * Signing takes two steps: OnConfirm only asks, and the AgreeContract event later closes the card
 * and opens the welcome. A refusal closes the card at once.
 */
#include "ui/screens/contracts/UserClubContractUI.h"

#include "game/career/User.h"
#include "game/career/club/UserClubManager.h"
#include "game/career/player/UserModel.h"
#include "game/competition/clubs/Club.h"
#include "game/competition/clubs/ClubManager.h"
#include "game/config/ColorString.h"
#include "game/config/ConfigManger.h"
#include "game/config/Lang.h"
#include "game/config/TimeStamp.h"
#include "game/config/tables/LeagueConfig.h"
#include "game/config/tables/PositionConfig.h"
#include "game/panels/UserClubSignProperties.h"
#include "ui/widgets/common/ClubIcon.h"
#include "ui/widgets/utilities/Palette.h"

namespace {

// No rivals gives MayNotMatch, 1 or 2 give SomeCompetition, and 3 or more give FierceCompetition.
int CompetitionWord(std::size_t rivals) {
    if (rivals > 2) return LangID::FierceCompetition;
    return rivals > 0 ? LangID::SomeCompetition : LangID::MayNotMatch;
}

}  // namespace

void UserClubContractUI::AddListeners() {
    OnTap(confirmBtn, {this, &UserClubContractUI::OnConfirm});
    OnTap(cancelBtn, {this, &UserClubContractUI::OnCancel});
    CloseOnTap(closeBtn);
    OnEvent("AgreeContract", {this, &UserClubContractUI::OnAgreeContract});
}

void UserClubContractUI::OnPropertiesSet() {
    PlaySound(SoundId::PANEL_POPUP);
    const auto club = ClubManager::Instance().GetClub(Offer().ClubId);
    // The icon, the name, the league and two of the Show methods need the club, so nothing is
    // filled in without it.
    if (!club) return;

    QIcon->SetActive(false);
    SetClubIcon(*clubIcon, club->Icon);
    clubNameText->SetText(club->Name);
    leagueText->SetText(FindConfig<LeagueConfig>(club->LeagueId)->Name());
    ShowTerms();
    ShowCompetition(*club);
    ShowQuestion(*club);
}

// The reference points into the contract that the properties share, so use it only while they hold
// it.
const Contract& UserClubContractUI::Offer() const {
    return *engine::Ptr<Contract>(Properties->data);
}

void UserClubContractUI::ShowTerms() {
    auto salary =
        ColorString::GetColorString(Palette::Highlight, std::to_string(Offer().Salary) + Lang::Get(LangID::EveryWeek));
    // A current salary of 0 leaves the comparison out. With 300 now and 500 offered, the
    // highlighted 500 a week is followed by the text for 300, which stays outside the highlight.
    if (const int current = User::Instance().Model->Salary; current != 0) {
        salary += Lang::Get(LangID::CurUserSalaryText, {{"UserSalary", std::to_string(current)}});
    }
    salaryText->SetText(salary);

    const auto lastDay = TimeStamp::GetUnixTimeString(Offer().EndTime, Lang::Get(LangID::TimeTemplate));
    timeTipsText->SetText(Lang::Get(LangID::UIContractTimeTips, {{"EndTime", lastDay}}));
}

void UserClubContractUI::ShowCompetition(const Club& club) {
    const auto position = FindConfig<PositionConfig>(User::Instance().Position());
    positionTitleText->SetText(Lang::Get(LangID::PositionPlayerCountText, {{"Position", position->name()}}));

    // The count is of the offering club's players in the user's position, and the same number
    // picks the word in brackets.
    const std::size_t count = club.GetPlayerByPositionId(position->id).size();
    positionDetailText->SetText(ColorString::GetColorString(Palette::Highlight, std::to_string(count)) + " (" +
                                Lang::Get(CompetitionWord(count)) + ")");
}

void UserClubContractUI::ShowQuestion(const Club& club) {
    // One flag picks the button, the question and the title, so the three cannot disagree. Every
    // type but RENEWAL reads as an offer to join.
    const bool renewal = Offer().Type == ContractType::RENEWAL;
    confirmBtnText->SetText(Lang::Get(renewal ? LangID::Renewal : LangID::Join));
    questionContentText->SetText(
        Lang::Get(renewal ? LangID::RenewalContractShow : LangID::ContractShow, {{"ClubName", club.Name}}));
    titleText->SetText(Lang::Get(renewal ? LangID::RenewalContractTitle : LangID::NormalContractTitle));
}

void UserClubContractUI::OnConfirm() {
    User::Instance().ClubManager->AgreeContract(Offer().Id);
}

void UserClubContractUI::OnCancel() {
    User::Instance().ClubManager->RefuseContract(Offer().Id);
    Close();
    // The entry is read after Close, so the properties have to outlast it. With another entry, or
    // an empty one, no panel is opened here.
    if (Properties->entry == ScreenIds::UserTalksUI) OpenPanel(ScreenIds::UserTalksUI);
}

void UserClubContractUI::OnAgreeContract(const Narvo::EventArgs& args) {
    Close();
    OpenPanel(ScreenIds::UserClubSignUI, UserClubSignProperties(args.Get<int>(0)));
}
