#pragma once

#include "game/panels/ChainProperties.h"
#include "ui/shell/GamePanel.h"

// Tells whether the club has met its target, and the bonus that was paid for it.
class ClubTargetResultUI : public GamePanel<ClubTargetResultProperties> {
    void AddListeners() override { ShowNextOnTap(closeBtn, SoundId::NORMAL_BTN_CLICK); }
    void OnPropertiesSet() override;
    void ShowAhead() override;

    engine::Bound<engine::Button> closeBtn{this, "closeBtn"};
    engine::Bound<engine::Text> successText{this, "successText"};
    engine::Bound<engine::Text> bonusText{this, "bonusText"};
    engine::Bound<engine::SceneObject> successResult{this, "successResult"};
    engine::Bound<engine::SceneObject> failResult{this, "failResult"};
    engine::Bound<engine::Image> successImage{this, "successImage"};
    engine::Bound<engine::Image> failImage{this, "failImage"};
};
