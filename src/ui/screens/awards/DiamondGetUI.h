#pragma once

#include "ui/screens/awards/DiamondGetUIProperties.h"
#include "ui/shell/GamePanel.h"

// Flies the diamonds just gained to where the balance is shown, and closes by itself.
class DiamondGetUI : public GamePanel<DiamondGetUIProperties> {
    void OnPropertiesSet() override;

    engine::Bound<engine::Rect> diamondObj{this, "diamondObj"};
    engine::Bound<engine::Rect> targetObj{this, "targetObj"};
    engine::Bound<engine::Text> diamondCount{this, "diamondCount"};
    engine::Tween sequence;
};
