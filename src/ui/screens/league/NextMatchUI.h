#pragma once

#include "ui/screens/league/SeasonMatchListAdapter.h"
#include "ui/shell/GamePanel.h"

// The season's schedule. It opens on the user's league, and its arrows step through the others.
class NextMatchUI : public GamePanel<> {
private:
    void AddListeners() override;
    void OnPropertiesSet() override;
    void OnPreLeague();
    void OnNextLeague();
    void ShowLeagueAt(int index);

    engine::Bound<engine::Text> titleText{this, "titleText"};
    engine::Bound<engine::Button> closeBtn{this, "closeBtn"};
    engine::Bound<engine::Button> preBtn{this, "preBtn"};
    engine::Bound<engine::Button> nextBtn{this, "nextBtn"};
    engine::Bound<SeasonMatchListAdapter> listAdapter{this, "listAdapter"};
    engine::Bound<engine::SceneObject> emptyNote{this, "emptyNote"};

    // Among the normal leagues.
    int leagueIndex = 0;
};
