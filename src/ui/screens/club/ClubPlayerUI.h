#pragma once

#include "ui/screens/club/ClubPlayerListAdapter.h"
#include "ui/shell/GamePanel.h"

// The club's coach and roster, read anew at each showing.
class ClubPlayerUI : public GamePanel<> {
private:
    void AddListeners() override;
    void OnPropertiesSet() override;

    engine::Bound<engine::Button> closeBtn{this, "closeBtn"};
    engine::Bound<engine::Text> coachNameText{this, "coachNameText"};
    engine::Bound<ClubPlayerListAdapter> roster{this, "roster"};
};
