#pragma once

#include "game/panels/UserClubSignProperties.h"
#include "ui/shell/GamePanel.h"

// The welcome of the club that the player has just joined. After the first one, the tutorial goes on.
class UserClubSignUI : public GamePanel<UserClubSignProperties> {
private:
    void WhenCreated() override;
    void AddListeners() override;
    void OnPropertiesSet() override;
    void WhileHiding() override;

    void StartLight();
    void HideInvitation();
    static void CheckTutorial();

    engine::Bound<engine::Image> clubIcon{this, "clubIcon"};
    engine::Bound<engine::Text> clubName{this, "clubName"};
    engine::Bound<engine::Button> closeBtn{this, "closeBtn"};
    engine::Bound<engine::Image> light1{this, "light1"};
    engine::Bound<engine::Image> light2{this, "light2"};
    engine::Bound<engine::Text> continueText{this, "continueText"};

    engine::Tween lightTween1;
};
