/*
 * Declares the panel that sets a league's name above a standings list; it keeps no state of its
 * own, so title and rows are set afresh whenever its properties are.
 */
#pragma once

#include "ui/screens/league/ClubLeagueRankProperties.h"
#include "ui/screens/league/LeagueClubRankListAdapter.h"
#include "ui/shell/GamePanel.h"

// The full standings of the user's league.
class LeagueRankUI : public GamePanel<ClubLeagueRankProperties> {
private:
    void AddListeners() override { CloseOnTap(closeBtn); }
    void OnPropertiesSet() override;

    engine::Bound<engine::Text> leagueNameText{this, "leagueNameText"};
    engine::Bound<engine::Button> closeBtn{this, "closeBtn"};
    engine::Bound<LeagueClubRankListAdapter> listAdapter{this, "listAdapter"};
};
