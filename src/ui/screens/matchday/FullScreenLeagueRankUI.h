/*
 * Declares a standings panel that fills itself when its properties arrive and hands taps on its
 * button to ShowNextOnTap.
 */
#pragma once

#include "game/panels/ChainProperties.h"
#include "ui/screens/league/FullScreenLeagueRankListAdapter.h"
#include "ui/shell/GamePanel.h"

// The standings after the day's games.
class FullScreenLeagueRankUI : public GamePanel<LeagueRankProperties> {
private:
    void WhenCreated() override;
    void AddListeners() override { ShowNextOnTap(closeBtn); }
    void OnPropertiesSet() override;
    // Takes a reference, so the caller must have checked that the league exists.
    void UpdateNormalLeague(const League& league);

    engine::Bound<engine::Button> closeBtn{this, "closeBtn"};
    engine::Bound<engine::Text> roundText{this, "roundText"};
    engine::Bound<engine::SceneObject> normalLeague{this, "normalLeague"};
    engine::Bound<FullScreenLeagueRankListAdapter> normalListAdapter{this, "normalListAdapter"};
};
