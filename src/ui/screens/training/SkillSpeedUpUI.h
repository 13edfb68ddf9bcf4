#pragma once

#include "ui/shell/GamePanel.h"

// Offers to shorten the skill in training for diamonds.
class SkillSpeedUpUI : public GamePanel<> {
    void AddListeners() override;
    void OnPropertiesSet() override;
    void SetDiamondTextColor();

    engine::Bound<engine::Button> closeBtn{this, "closeBtn"};
    engine::Bound<engine::Button> cancelBtn{this, "cancelBtn"};
    engine::Bound<engine::Button> diamondBtn{this, "diamondBtn"};
    engine::Bound<engine::Text> diamondText{this, "diamondText"};
    engine::Bound<engine::Text> desText{this, "desText"};
};
