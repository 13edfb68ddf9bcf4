/*
 * Fills the full-screen standings, marking the user's club in green and clubs that moved with an
 * arrow. The list falls back on the user's own league when it was given no data.
 */
#include "ui/screens/league/FullScreenLeagueRankListAdapter.h"

#include "game/career/User.h"
#include "game/career/club/UserClubManager.h"
#include "game/config/GameConst.h"
#include "ui/widgets/common/ClubIcon.h"

using namespace engine;

void FullScreenLeagueRankItemViewsHolder::UpdateViews(const LeagueClubRankItemModel& club) {
    const User& user = User::Instance();
    background.Fade(ItemIndex(), 0, 1);
    rankText.SetNumber(club.Rank);
    clubNameText.SetText(club.Name);
    matchText.SetNumber(club.TotalBattleCount);
    winText.SetNumber(club.WinCount);
    loseText.SetNumber(club.LoseCount);
    scoreText.SetNumber(club.Score);
    SetClubIcon(clubIcon, club.Icon);
    SetColor(club.Id == user.GetClubId() ? Color::Green : Color::White);

    // A club without an earlier rank gets no arrow, and neither does any club until more than one
    // round is played.
    const bool rankedBefore = club.LastRank != GameConst::CLUB_RANK_INIT && user.GetHadBattleRoundNum() > 1;
    // A smaller rank is a better one: from 5 to 3 shows the up arrow, and an unchanged rank shows
    // neither.
    upArrow.SetActive(rankedBefore && club.Rank < club.LastRank);
    dropArrow.SetActive(rankedBefore && club.Rank > club.LastRank);
}

void FullScreenLeagueRankItemViewsHolder::SetColor(Color color) {
    for (Text* text : {&rankText, &clubNameText, &matchText, &winText, &loseText, &scoreText}) text->SetColor(color);
}

void FullScreenLeagueRankListAdapter::WhenInitialized() {
    // Rows set before initialization are kept.
    if (!Data().empty()) return;
    if (const auto league = User::Instance().ClubManager->GetLeague()) SetData(*league);
}
