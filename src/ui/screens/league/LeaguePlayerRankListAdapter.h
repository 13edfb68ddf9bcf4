#pragma once

#include "engine/ui/Widgets.h"
#include "engine/ui/list/ListAdapter.h"
#include "game/competition/statistics/BattleStatisticsHelper.h"
#include "ui/widgets/utilities/RowBand.h"

class LeagueBase;

// A place on a leaderboard, from 1, and who holds it.
struct LeaguePlayerItemModel {
    int rank = 0;
    PlayerStatisticsMin player;
};

// A leader with his club and his figure. The user is green.
class LeaguePlayerItemViewHolder : public engine::ListRow {
public:
    using Item = LeaguePlayerItemModel;
    using ListRow::ListRow;

    void UpdateViews(const LeaguePlayerItemModel& model);
    void SetColor(engine::Color color);

private:
    RowBand background{OnRoot<engine::Image>()};
    engine::Image& clubIcon = Child<engine::Image>("Icon");
    engine::Text& rankText = Child<engine::Text>("RankNum");
    engine::Text& clubNameText = Child<engine::Text>("ClubName");
    engine::Text& playerNameText = Child<engine::Text>("PlayerName");
    engine::Text& countText = Child<engine::Text>("Value");
    engine::Color textColor = rankText.GetColor();
};

// The hundred best of a league's season in one statistic.
class LeaguePlayerRankListAdapter : public engine::ListAdapter<LeaguePlayerItemViewHolder> {
public:
    // Empty without a league, and for a statistic that it does not record.
    void SetData(const LeagueBase* league, int rankType);

private:
    // Filled ahead, unless its screen has filled it already, with the runs of the user's league as they are then; its
    // screen fills it again as it shows.
    void WhenInitialized() override;
    bool FillsAhead() const override { return true; }

    bool _filled = false;
};
