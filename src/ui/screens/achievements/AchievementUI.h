#pragma once

#include "ui/screens/achievements/AchievementListAdapter.h"
#include "ui/screens/achievements/AchievementProperties.h"
#include "ui/shell/GamePanel.h"

// The achievements of all careers, a tab for each model. What is new stays marked until the panel closes.
class AchievementUI : public GamePanel<AchievementProperties> {
private:
    void AddListeners() override;
    void OnPropertiesSet() override;
    void WhileHiding() override;

    void OnTab(int model);
    void OnExpand(const Narvo::EventArgs& args);
    static void OnAchievement();
    static void OnLeaderBoard();

    engine::Bound<engine::Text> pointText{this, "pointText"};
    engine::Bound<engine::Button> cancelBtn{this, "cancelBtn"};
    engine::Bound<AchievementListAdapter> achievementList{this, "achievementList"};
    // In the order of the models.
    engine::BoundList<engine::Toggle> tabToggles{this, "tabToggles"};
    engine::Bound<engine::Button> achievementBtn{this, "achievementBtn"};
    engine::Bound<engine::Button> leaderBoardBtn{this, "leaderBoardBtn"};
};
