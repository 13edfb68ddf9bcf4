/*
 * Lists a club's fixtures, one row to a match. The adapter takes the fixtures through SetData, and
 * each row fills itself from its shared pointer in UpdateViews. Once the list is initialized, the
 * adapter scrolls to the index that LastPlayed finds in the same data.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/ui/Widgets.h"
#include "engine/ui/list/ListAdapter.h"
#include "ui/widgets/utilities/RowBand.h"

struct BattleMiniData;

// One game of the club's schedule, with its score once it is played.
class MatchInfoViewsHolder : public engine::ListRow {
public:
    using Item = std::shared_ptr<BattleMiniData>;
    using ListRow::ListRow;

    void UpdateViews(const Item& fixture);

private:
    // These references are bound while the row is constructed and cannot be rebound later, so one
    // row keeps its parts for life and UpdateViews only changes their contents.
    engine::Text& dateText = Child<engine::Text>("DateText");
    engine::Text& homeTeamNameText = Child<engine::Text>("HomeTeamName");
    engine::Text& awayTeamNameText = Child<engine::Text>("AwayTeamName");
    engine::Text& homeTeamScoreText = Child<engine::Text>("HomeTeamScore");
    engine::Text& awayTeamScoreText = Child<engine::Text>("AwayTeamScore");
    engine::Image& homeTeamIcon = Child<engine::Image>("HomeTeamIcon");
    engine::Image& awayTeamIcon = Child<engine::Image>("AwayTeamIcon");
    engine::Text& colon = Child<engine::Text>("Colon");
    engine::Text& vs = Child<engine::Text>("VS");
    RowBand background{OnRoot<engine::Image>()};
    engine::Image& QIcon = Child<engine::Image>("QIcon");
};

// The club's schedule for the season. It opens at the last game played.
class MatchInfoListAdapter : public engine::ListAdapter<MatchInfoViewsHolder> {
public:
    using Fixtures = std::vector<std::shared_ptr<BattleMiniData>>;

    void SetData(Fixtures fixtures);

private:
    // LastPlayed reads Data(), so its result is an index into the list as it stands at this
    // moment.
    void WhenInitialized() override { ScrollTo(LastPlayed(Data())); }
    static int LastPlayed(const Fixtures& fixtures);
};
