#pragma once

#include "ui/shell/GamePanel.h"

// Offers the three endorsement deals, which turn diamonds into money.
class AdvocateUI : public GamePanel<> {
    void AddListeners() override;
    void OnPropertiesSet() override { PlaySound(SoundId::PANEL_POPUP); }

    engine::Bound<engine::Button> lowLevel{this, "lowLevel"};
    engine::Bound<engine::Button> midLevel{this, "midLevel"};
    engine::Bound<engine::Button> highLevel{this, "highLevel"};
    engine::Bound<engine::Button> closeBtn{this, "closeBtn"};
};
