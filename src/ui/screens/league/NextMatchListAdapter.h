#pragma once

#include "engine/ui/Widgets.h"
#include "engine/ui/list/ListAdapter.h"
#include "game/competition/calendar/BattleMiniData.h"
#include "ui/widgets/utilities/RowBand.h"

// What every row of a fixture shows: the two clubs and the date.
class FixtureRow : public engine::ListRow {
public:
    using Item = BattleMiniData;
    using ListRow::ListRow;

protected:
    void ShowFixture(const BattleMiniData& game);

    RowBand background{OnRoot<engine::Image>()};

private:
    engine::Text& homeTeamNameText = Child<engine::Text>("HomeTeamName");
    engine::Text& awayTeamNameText = Child<engine::Text>("AwayTeamName");
    engine::Text& dateText = Child<engine::Text>("DateText");
    engine::Image& homeTeamIcon = Child<engine::Image>("HomeTeamIcon");
    engine::Image& awayTeamIcon = Child<engine::Image>("AwayTeamIcon");
};

// A game that is still to be played.
class NextMatchItemViewsHolder : public FixtureRow {
public:
    using FixtureRow::FixtureRow;

    void UpdateViews(const BattleMiniData& game);
};

// The next round of the user's league, as it was when the list started.
class NextMatchListAdapter : public engine::ListAdapter<NextMatchItemViewsHolder> {
private:
    void WhenInitialized() override;
};
