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
    // Made ahead, it makes only its own list's rows: the lists a step away make theirs while it shows.
    bool MakeAhead() override;
    void OnPreLeague();
    void OnNextLeague();
    void ShowLeagueAt(int index);
    // Gives a list a step away its league, or makes one of its rows.
    void FillAheadList();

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
    // The league that each of aheadLists has been given in this showing, by its place among the normal leagues; -1 for
    // none yet.
    std::array<int, 2> aheadIndexes{-1, -1};
    // The frame in which the league on show last changed.
    std::int64_t leagueShownAt = 0;
};
