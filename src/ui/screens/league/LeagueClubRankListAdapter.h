#pragma once

#include "ui/screens/league/Standings.h"
#include "ui/widgets/utilities/RowBand.h"

// A club's full record.
class LeagueClubRankItemViewHolder : public engine::ListRow {
public:
    using Item = LeagueClubRankItemModel;
    using ListRow::ListRow;

    void UpdateViews(const LeagueClubRankItemModel& club);
    void SetColor(engine::Color color);

private:
    RowBand bg{Child<engine::Image>("Bg")};
    engine::Image& icon = Child<engine::Image>("Icon");
    engine::Text& TextClubName = Child<engine::Text>("ClubName");
    engine::Text& TextG = Child<engine::Text>("G");
    engine::Text& TextW = Child<engine::Text>("W");
    engine::Text& TextL = Child<engine::Text>("L");
    engine::Text& TextWP = Child<engine::Text>("WP");
    engine::Text& TextGB = Child<engine::Text>("GB");
    engine::Text& TextRSAS = Child<engine::Text>("RSAS");
    engine::Text& TextDiff = Child<engine::Text>("DIFF");
    engine::Color _textColor = TextClubName.GetColor();
};

// The standings of the user's league, with every column.
class LeagueClubRankListAdapter : public StandingsAdapter<LeagueClubRankItemViewHolder> {
public:
    // Empty while the user has no club.
    void SetData();

private:
    void WhenInitialized() override { SetData(); }
    // Filled ahead with the standings as they are then; its screen fills it again as it shows.
    bool FillsAhead() const override { return true; }
};
