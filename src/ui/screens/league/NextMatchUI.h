#pragma once

#include <array>
#include <cstdint>

#include "ui/screens/league/SeasonMatchListAdapter.h"
#include "ui/shell/GamePanel.h"

// The season's schedule. It opens on the user's league, and its arrows step through the others. The leagues a step
// away are kept in hidden lists, whose pictures and texts are drawn ahead while the schedule stands still.
class NextMatchUI : public GamePanel<> {
private:
    void AddListeners() override;
    void OnPropertiesSet() override;
    void LateUpdate() override;
    void OnPreLeague();
    void OnNextLeague();
    void ShowLeagueAt(int index);
    // Makes a row for a list a step away, or fills one; false once both hold their leagues.
    bool FillAheadList();

    engine::Bound<engine::Text> titleText{this, "titleText"};
    engine::Bound<engine::Button> closeBtn{this, "closeBtn"};
    engine::Bound<engine::Button> preBtn{this, "preBtn"};
    engine::Bound<engine::Button> nextBtn{this, "nextBtn"};
    engine::Bound<SeasonMatchListAdapter> listAdapter{this, "listAdapter"};
    engine::Bound<engine::SceneObject> emptyNote{this, "emptyNote"};
    // The league before and the league after.
    engine::BoundList<SeasonMatchListAdapter> aheadLists{this, "aheadLists"};

    // Among the normal leagues.
    int leagueIndex = 0;
    // The league that each of aheadLists holds, by its place among the normal leagues; -1 for none yet.
    std::array<int, 2> aheadIndexes{-1, -1};
    std::int64_t shownAt = 0;
};
