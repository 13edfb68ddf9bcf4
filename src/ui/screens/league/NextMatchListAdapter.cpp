/*
 * Lists the games of the next round in the user's league, one row a game. The list is filled once,
 * as it starts. ShowFixture, which other fixture rows share, writes both clubs and the date and
 * marks the user's club in green.
 */
#include "ui/screens/league/NextMatchListAdapter.h"

#include "game/career/User.h"
#include "game/career/club/UserClubManager.h"
#include "game/competition/calendar/CourseRound.h"
#include "game/competition/leagues/League.h"
#include "game/config/TimeStamp.h"
#include "ui/widgets/common/ClubIcon.h"

using namespace engine;

void FixtureRow::ShowFixture(const BattleMiniData& game) {
    const int usersClub = User::Instance().GetClubId();
    // An id of 0 stays white even if the user's own is 0.
    const auto showSide = [usersClub](int clubId, Image& icon, Text& name) {
        ShowClub(clubId, icon, name);
        name.SetColor(Theme::GetColor(clubId != 0 && clubId == usersClub ? "green" : "white"));
    };
    showSide(game.HomeId, homeTeamIcon, homeTeamNameText);
    showSide(game.AwayId, awayTeamIcon, awayTeamNameText);
    dateText.SetText(TimeStamp::GetDayString(game.Time));
}

void NextMatchItemViewsHolder::UpdateViews(const BattleMiniData& game) {
    background.Fade(ItemIndex(), 1, 0.33f);
    ShowFixture(game);
}

void NextMatchListAdapter::WhenInitialized() {
    const auto league = User::Instance().ClubManager->GetLeague();
    const auto round = league ? league->GetNextCourse() : nullptr;
    // Without a league or a round to come, the list is left as it is.
    if (!round) return;
    std::vector<Item> games;
    for (const auto& [id, game] : round->BattleDic) games.push_back(*game);
    ResetItems(std::move(games));
}
