#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/ui/Widgets.h"
#include "engine/ui/list/ListAdapter.h"

class ClubBase;
class League;

// Heads a block of the standings.
struct LeagueClubRankTitleModel {
    int lid = 0;
    // A ClubAreaType, or 0 in a league without divisions.
    int titleId = 0;
};

// One club's line of the standings.
struct LeagueClubRankItemModel {
    int lid = 0;
    int Id = 0;
    std::string Name;
    std::string Icon;
    int WinCount = 0;
    int DrawCount = 0;
    int LoseCount = 0;
    int Rank = 0;
    int LastRank = 0;
    int TotalBattleCount = 0;
    // Games behind the block's leader, counted in wins alone.
    int Score = 0;
    int GoalDifference = 0;
    int TotalGetGoal = 0;
    int TotalLoseGoal = 0;

    void CopyClub(const ClubBase& club, const ClubBase& leader);
};

using StandingsLines = std::vector<std::variant<LeagueClubRankTitleModel, LeagueClubRankItemModel>>;

// A title and its clubs for each division of the big league, and once for any other.
StandingsLines MakeStandings(const League& league);

// Names a division, such as "AL" "EAST". Outside the big league it keeps the heading that its template gave it.
class LeagueClubRankTitleViewHolder : public engine::ListRow {
public:
    using Item = LeagueClubRankTitleModel;
    using ListRow::ListRow;

    void UpdateViews(const LeagueClubRankTitleModel& title);

private:
    engine::Text& area = Child<engine::Text>("Area");
    engine::Text& text = Child<engine::Text>("Name");
    std::string _plainHeading = text.GetText();
};

// A list of standings whose clubs are shown by `ClubRow`.
template <class ClubRow>
class StandingsAdapter : public engine::ListAdapter<LeagueClubRankTitleViewHolder, ClubRow> {
protected:
    StandingsAdapter() : engine::ListAdapter<LeagueClubRankTitleViewHolder, ClubRow>("titleTemplate", "rankTemplate") {}

    void Fill(const League& league) { this->ResetItems(MakeStandings(league), 0); }
};
