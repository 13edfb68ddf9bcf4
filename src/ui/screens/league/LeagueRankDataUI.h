/*
 * Declares the leaderboard panel and the numbers of the statistics it can show. Its state is a
 * league's id and the chosen statistic; both are set when the properties arrive, and a toggle then
 * changes only the statistic.
 */
#pragma once

#include <string>

#include "ui/screens/league/ClubLeagueRankProperties.h"
#include "ui/screens/league/LeaguePlayerRankListAdapter.h"
#include "ui/shell/GamePanel.h"

// The statistics that have a leaderboard, numbered as in StatisticsType.
namespace LeagueRankDataUIType {
// These go to the league as the rankType of its ranking, so a changed value would ask for another
// statistic.
inline constexpr int GOAL_RANK = 1;
inline constexpr int H_RANK = 12;
inline constexpr int HR_RANK = 13;
inline constexpr int K_RANK = 14;
}  // namespace LeagueRankDataUIType

// A league's leaders in runs, hits, home runs and strikeouts.
class LeagueRankDataUI : public GamePanel<ClubLeagueRankDataProperties> {
private:
    void AddListeners() override;
    void OnPropertiesSet() override;
    void OnRankToggle(engine::Toggle* toggle, int rankType);
    void ShowPlayerRank();
    // Empty for a statistic that has no toggle here.
    std::string GetCountItemString() const;

    engine::Bound<engine::Text> leagueNameText{this, "leagueNameText"};
    engine::Bound<engine::Button> closeBtn{this, "closeBtn"};
    engine::Bound<engine::Text> textRankTypeDes{this, "textRankTypeDes"};
    engine::Bound<engine::Toggle> goalToggle{this, "goalToggle"};
    engine::Bound<engine::Toggle> HToggle{this, "HToggle"};
    engine::Bound<engine::Toggle> HRToggle{this, "HRToggle"};
    engine::Bound<engine::Toggle> KToggle{this, "KToggle"};
    engine::Bound<LeaguePlayerRankListAdapter> listAdapter{this, "listAdapter"};
    engine::Bound<engine::SceneObject> emptyNote{this, "emptyNote"};

    // Kept instead of a pointer, and looked up again at each refill.
    int _leagueId = 0;
    int _rankType = LeagueRankDataUIType::GOAL_RANK;
};
