/*
 * Declares the full-screen standings row and its adapter. SetData hands a league to the base's
 * Fill, and each row then draws one club's model.
 */
#pragma once

#include "ui/screens/league/Standings.h"
#include "ui/widgets/utilities/RowBand.h"

// A club's place and record, with an arrow when it has just moved.
class FullScreenLeagueRankItemViewsHolder : public engine::ListRow {
public:
    using Item = LeagueClubRankItemModel;
    using ListRow::ListRow;

    void UpdateViews(const LeagueClubRankItemModel& club);
    // Colours the row's six texts together, so a row that is used again for another club keeps no
    // stray highlight.
    void SetColor(engine::Color color);

private:
    RowBand background{OnRoot<engine::Image>()};
    engine::Image& clubIcon = Child<engine::Image>("ClubIcon");
    engine::Text& rankText = Child<engine::Text>("RankText");
    engine::Text& clubNameText = Child<engine::Text>("ClubName");
    engine::Text& matchText = Child<engine::Text>("MatchText");
    engine::Text& winText = Child<engine::Text>("WinText");
    engine::Text& loseText = Child<engine::Text>("LoseText");
    engine::Text& scoreText = Child<engine::Text>("ScoreText");
    // At most one of the two arrows is active, and both are off when the rank has not changed.
    engine::SceneObject& upArrow = Child("Up");
    engine::SceneObject& dropArrow = Child("Drop");
};

// The standings as the match-end chain shows them.
class FullScreenLeagueRankListAdapter : public StandingsAdapter<FullScreenLeagueRankItemViewsHolder> {
public:
    void SetData(const League& league) { Fill(league); }

private:
    // Supplies the user's league if SetData has not filled the list by then.
    void WhenInitialized() override;
};
