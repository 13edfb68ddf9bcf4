#pragma once

#include "ui/screens/contracts/UserTalksListAdapter.h"
#include "ui/shell/GamePanel.h"

// Every offer that has not lapsed, open or answered.
class UserTalksUI : public GamePanel<> {
private:
    void AddListeners() override;
    void OnPropertiesSet() override;

    engine::Bound<engine::Button> closeBtn{this, "closeBtn"};
    engine::Bound<UserTalksListAdapter> talksList{this, "talksList"};
    engine::Bound<engine::SceneObject> noOffers{this, "noOffers"};
};
