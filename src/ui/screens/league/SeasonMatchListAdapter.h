#pragma once

#include "ui/screens/league/NextMatchListAdapter.h"

class Season;

// Heads the games of a round.
struct RoundModel {
    // Its number as the player sees it.
    int roundName = 0;
};

// "Round 12"
class RoundVH : public engine::ListRow {
public:
    using Item = RoundModel;
    using ListRow::ListRow;

    void UpdateViews(const RoundModel& round);

private:
    engine::Text& roundText = Child<engine::Text>("RoundText");
};

// A game of the season, with its score once it has been played.
class MatchVH : public FixtureRow {
public:
    using FixtureRow::FixtureRow;

    void UpdateViews(const BattleMiniData& game);

private:
    engine::Text& homeTeamScoreText = Child<engine::Text>("HomeTeamScore");
    engine::Text& awayTeamScoreText = Child<engine::Text>("AwayTeamScore");
    engine::SceneObject& colon = Child("Colon");
    engine::SceneObject& vs = Child("VS");
};

// Every game of a league's season, round by round, opened at the round to come.
class SeasonMatchListAdapter : public engine::ListAdapter<RoundVH, MatchVH> {
public:
    SeasonMatchListAdapter() : ListAdapter("roundTemplate", "matchTemplate") {}

    // An id that is no league's leaves the rows as they are.
    void SetData(int leagueId);

private:
    void WhenInitialized() override;
    // Filled ahead with the user's league as it is then; its screen fills it again as it shows.
    bool FillsAhead() const override { return true; }
    void Fill(const Season& season);

    int _nextRoundItem = 0;
};
