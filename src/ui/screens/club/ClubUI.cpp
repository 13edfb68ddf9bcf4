/*
 * Fills the club's tab from the user's current club and opens further panels from its buttons. A
 * showing fetches the club once and hands it to the parts for the club, its players and its
 * matches, so they agree with each other. The button handlers don't use that copy of the pointer:
 * they look up the league id again when tapped.
 */
#include "ui/screens/club/ClubUI.h"

#include "engine/Log.h"
#include "game/career/User.h"
#include "game/career/club/UserClubManager.h"
#include "game/competition/clubs/Club.h"
#include "game/config/ConfigManger.h"
#include "game/config/Lang.h"
#include "game/config/tables/ClubTargetConfig.h"
#include "game/config/tables/LeagueConfig.h"
#include "ui/screens/league/ClubLeagueRankProperties.h"
#include "ui/widgets/common/ClubIcon.h"

using namespace engine;

namespace {

int ClubLeagueId() {
    // The user must have a club here, since the pointer is followed without a check.
    return User::Instance().ClubManager->Club->LeagueId;
}

}  // namespace

void ClubUI::AddListeners() {
    OnTap(leagueBtn, [] { OnLeagueBtnClick(); });
    OnTap(worldBtn, [] { OnWorldBtnClick(); });
    OnTap(rankBtn, [] { OnRankBtnClick(); });
    OnTap(listBtn, [] { OnListShow(); });
    OnTap(matchBtn, [] { OnMatchShow(); });
}

void ClubUI::OnPropertiesSet() {
    const auto club = User::Instance().ClubManager->Club;
    // Without a club nothing is written, and the texts keep what they held.
    if (!club) return;
    SetClubInfo(*club);
    SetPlayerInfo(*club);
    // A club without a season course gives an empty list, which also clears the matches of an
    // earlier showing.
    matchList->SetData(club->GetSeasonCourse().value_or(MatchInfoListAdapter::Fixtures{}));
}

void ClubUI::SetClubInfo(const Club& club) {
    SetClubIcon(*clubIcon, club.Icon);
    clubNameText1->SetText(club.Name);
    winText->SetNumber(club.WinCount);
    drawText->SetNumber(club.DrawCount);
    loseText->SetNumber(club.LoseCount);
    leagueText->SetText(FindConfig<LeagueConfig>(club.LeagueId)->Name());
    // A negative rank stands for no rank and shows the text for none; 0 and above are printed as
    // they are.
    rankText->SetText(club.Rank < 0 ? Lang::Get(LangID::None) : std::to_string(club.Rank));
    UpdateClubTarget(club);
}

void ClubUI::UpdateClubTarget(const Club& club) {
    const auto target = club.GetSeasonTarget();
    // The wording of the target depends on last season's rank. A club without a target shows the
    // text for none.
    clubTargetText->SetText(target ? target->GetTargetContent(club.LastSeasonRank) : Lang::Get(LangID::None));
}

void ClubUI::SetPlayerInfo(const Club& club) {
    clubNameText2->SetText(club.Name);
    // Pairs each position type with the text that shows its head count, so one loop serves them
    // all.
    const std::pair<int, Text*> groups[]{
        {PlayerPositionType::WYS, textWYS},
        {PlayerPositionType::LeiShou, textLeiShou},
        {PlayerPositionType::YouJiShou, textYouJiShou},
        {PlayerPositionType::TouShou, textTouShou},
        {PlayerPositionType::BuShou, textBuShou},
        {PlayerPositionType::JiQiuShou, textJiQiuShou},
    };
    for (const auto& [type, text] : groups) {
        // Four players of a type give "4" followed by the localized counting word.
        text->SetText(std::to_string(club.GetPlayerByPositionType(type).size()) + Lang::Get(LangID::CountName));
    }
}

void ClubUI::OnLeagueBtnClick() {
    Log::Info("点击 联赛榜 按钮");
    // The league id is read at the tap, so the ranking follows the club the user has at that
    // moment.
    OpenPanel(ScreenIds::LeagueRankUI, ClubLeagueRankProperties(ClubLeagueId()));
}

void ClubUI::OnWorldBtnClick() {
    Log::Info("点击 世界大赛 按钮");
}

void ClubUI::OnRankBtnClick() {
    Log::Info("点击 数据榜 按钮");
    OpenPanel(ScreenIds::LeagueRankDataUI, ClubLeagueRankDataProperties(ClubLeagueId()));
}

void ClubUI::OnListShow() {
    Log::Info("点击 大名单 按钮");
    OpenPanel(ScreenIds::ClubPlayerUI);
}

void ClubUI::OnMatchShow() {
    Log::Info("点击 更多赛程 按钮");
    OpenPanel(ScreenIds::DetailMatchUI);
}
