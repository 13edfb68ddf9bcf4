/*
 * Builds the lines of a standings table from a league's ranked clubs. MakeStandings gives most
 * leagues one titled block, but splits LEAGUE_MLB into divisions by club id, keeping the ranked
 * order within each. AddBlock measures every club against the first of its own block.
 */
#include "ui/screens/league/Standings.h"

#include <algorithm>
#include <array>

#include "game/career/User.h"
#include "game/competition/clubs/Club.h"
#include "game/competition/leagues/League.h"
#include "game/competition/leagues/Season.h"
#include "game/config/GameConst.h"

namespace {

void AddBlock(StandingsLines& lines, int lid, int titleId, const SharedClubs& clubs) {
    lines.emplace_back(LeagueClubRankTitleModel{lid, titleId});
    for (const auto& club : clubs) {
        LeagueClubRankItemModel line;
        line.lid = lid;
        line.CopyClub(*club, *clubs.front());
        lines.emplace_back(std::move(line));
    }
}

// Works on its own copy, so the league's ranking stays whole. Each division owns a run of
// DivisionSize ids: were the first id 100 and the size 5, division 2 would hold 110 to 114.
SharedClubs ClubsOfDivision(SharedClubs clubs, int division) {
    const int firstId = GameConst::MLB_START_CLUB_ID + division * Season::DivisionSize;
    std::erase_if(clubs,
                  [&](const auto& club) { return club->Id < firstId || club->Id >= firstId + Season::DivisionSize; });
    return clubs;
}

}  // namespace

void LeagueClubRankItemModel::CopyClub(const ClubBase& club, const ClubBase& leader) {
    Id = club.Id;
    Name = club.Name;
    Icon = club.Icon;
    WinCount = club.WinCount;
    DrawCount = club.DrawCount;
    LoseCount = club.LoseCount;
    Rank = club.Rank;
    LastRank = club.LastRank;
    TotalBattleCount = club.GetTotalBattleCount();
    // With scores of 60 for the leader and 57 for the club this is 3; the leader himself gets 0.
    Score = leader.GetScore() - club.GetScore();
    GoalDifference = club.GetGoalDifference();
    TotalGetGoal = club.TotalGetGoal;
    TotalLoseGoal = club.TotalLoseGoal;
}

StandingsLines MakeStandings(const League& league) {
    const SharedClubs& ranked = league.GetRankList();
    StandingsLines lines;
    // An empty big league gets one plain title too, rather than no lines at all.
    if (league.Lid != GameConst::LEAGUE_MLB || ranked.empty()) {
        AddBlock(lines, league.Lid, 0, ranked);
        return lines;
    }
    for (int division = 0; division < Season::DivisionCount; ++division) {
        const SharedClubs clubs = ClubsOfDivision(ranked, division);
        if (!clubs.empty()) AddBlock(lines, league.Lid, User::GetMLBAreaById(clubs.front()->Id), clubs);
    }
    return lines;
}

void LeagueClubRankTitleViewHolder::UpdateViews(const LeagueClubRankTitleModel& title) {
    constexpr std::array Regions{"EAST", "MID", "WEST"};
    // The last digit picks the region, and 10 or more means NL: 13 gives index 2, so NL WEST,
    // while 2 gives AL MID. A titleId of 0 gives -1 and so the plain heading.
    const int region = title.titleId % 10 - 1;
    const bool isDivision = region >= 0 && region < std::ssize(Regions);
    area.SetActive(isDivision);
    area.SetText(!isDivision ? "" : title.titleId < 10 ? "AL" : "NL");
    text.SetText(isDivision ? Regions.at(region) : _plainHeading);
}
