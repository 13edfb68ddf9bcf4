/*
 * Holds one link in a chain of panels: a tap on its button leads to the next. What it shows comes
 * wholly from its properties.
 */
#pragma once

#include <string>

#include "game/panels/ChainProperties.h"
#include "ui/shell/GamePanel.h"

// Tells that the player's club moves up or down a league.
class ClubLevelChangeUI : public GamePanel<ClubLevelChangeProperties> {
    void AddListeners() override { ShowNextOnTap(closeBtn, SoundId::NORMAL_BTN_CLICK); }
    void OnPropertiesSet() override;
    void SetSound() const;
    void UpdateShow(const std::string& leagueName);

    engine::Bound<engine::Button> closeBtn{this, "closeBtn"};
    // Just one of this and `DownGrade` is shown, as IsUpGrade decides.
    engine::Bound<engine::SceneObject> UpGrade{this, "UpGrade"};
    engine::Bound<engine::SceneObject> DownGrade{this, "DownGrade"};
    engine::Bound<engine::Text> MessageText{this, "MessageText"};
    engine::Bound<engine::Text> MoneyText{this, "MoneyText"};
};
