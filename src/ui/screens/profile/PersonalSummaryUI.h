/*
 * Holds a panel with two sets of tabs, one for a player in the top league and one for the rest,
 * and shows one set at a time. Both sets feed the same top row and list, and no lines are kept
 * between two choices.
 */
#pragma once

#include <string_view>

#include "ui/screens/profile/PersonalSummaryListAdapter.h"
#include "ui/shell/GamePanel.h"

// The player's batting record, by year or by club. Each tab's object is named after the view that it selects.
class PersonalSummaryUI : public GamePanel<> {
private:
    void AddListeners() override;
    void OnPropertiesSet() override;

    void OnTabChanged(const engine::Toggle& tab, bool on);
    // A name that SummarizeCareer does not know gives no lines, and so shows `noGames` instead of
    // `top`.
    void SetInfoData(std::string_view view);

    engine::Bound<engine::Button> closeBtn{this, "closeBtn"};
    engine::Bound<engine::SceneObject> normalTab{this, "normalTab"};
    engine::Bound<engine::Toggle> normalTotal{this, "normalTotal"};
    engine::Bound<engine::Toggle> normalNormalLeague{this, "normalNormalLeague"};
    engine::Bound<engine::SceneObject> mlbTab{this, "mlbTab"};
    engine::Bound<engine::Toggle> mlbTotal{this, "mlbTotal"};
    engine::Bound<engine::Toggle> mlbMLBLeague{this, "mlbMLBLeague"};
    engine::Bound<engine::Toggle> mlbWorld{this, "mlbWorld"};
    engine::Bound<engine::SceneObject> top{this, "top"};
    engine::Bound<engine::SceneObject> noGames{this, "noGames"};
    engine::Bound<PersonalSummaryListAdapter> list{this, "list"};
};
