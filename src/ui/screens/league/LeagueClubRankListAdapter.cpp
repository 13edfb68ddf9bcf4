/*
 * Fills the league table from the user's current league, one row to a club. Each row works out its
 * win percentage and its pair of goal totals from the club's model, and the user's own club gets
 * its own background and text colours.
 */
#include "ui/screens/league/LeagueClubRankListAdapter.h"

#include <fmt/format.h>

#include "engine/Numbers.h"
#include "game/career/User.h"
#include "game/career/club/UserClubManager.h"
#include "ui/widgets/common/ClubIcon.h"

using namespace engine;

void LeagueClubRankItemViewHolder::UpdateViews(const LeagueClubRankItemModel& club) {
    const bool isUsers = club.Id == User::Instance().GetClubId();
    const Color highlight = Theme::GetColor("green-pale");
    // The user's row passes the same colour twice, so its highlight does not depend on whether the
    // index is odd or even.
    bg.Paint(ItemIndex(), isUsers ? highlight : RowBand::Grey, isUsers ? highlight : RowBand::Pale);
    SetColor(isUsers ? Theme::GetColor("green-dark") : _textColor);

    SetClubIcon(icon, club.Icon);
    TextClubName.SetText(club.Name);
    TextG.SetNumber(club.TotalBattleCount);
    TextW.SetNumber(club.WinCount);
    TextL.SetNumber(club.LoseCount);
    TextGB.SetNumber(club.Score);
    TextDiff.SetNumber(club.GoalDifference);
    // The test avoids dividing by zero before the first match, and 100.0 keeps the division out of
    // integers: 7 wins in 20 give 35%.
    const double won = club.TotalBattleCount > 0 ? 100.0 * club.WinCount / club.TotalBattleCount : 0;
    TextWP.SetText(FormatFixed(won, 0) + "%");
    TextRSAS.SetText(fmt::format("{}/{}", club.TotalGetGoal, club.TotalLoseGoal));
}

void LeagueClubRankItemViewHolder::SetColor(Color color) {
    for (Text* text : {&TextClubName, &TextG, &TextW, &TextL, &TextWP, &TextGB, &TextRSAS, &TextDiff}) {
        text->SetColor(color);
    }
}

void LeagueClubRankListAdapter::SetData() {
    const auto league = User::Instance().LeagueIfAny();
    // Without a league the list is emptied, so no earlier rows stay behind.
    if (!league) return ResetItems({});
    Fill(*league);
}
