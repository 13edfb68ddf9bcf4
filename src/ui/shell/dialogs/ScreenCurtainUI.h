#pragma once

#include "game/panels/ScreenCurtainProperties.h"
#include "ui/shell/GamePanel.h"

// A circle that closes over the screen and opens again, hiding whatever changes meanwhile.
class ScreenCurtainUI : public GamePanel<ScreenCurtainProperties> {
private:
    void OnPropertiesSet() override;

    engine::Bound<engine::Image> circle{this, "circle"};
};
