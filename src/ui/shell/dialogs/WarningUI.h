#pragma once

#include "game/panels/WarningUIProperties.h"
#include "ui/shell/GamePanel.h"

// A notice that is read and dismissed.
class WarningUI : public GamePanel<WarningUIProperties> {
private:
    void AddListeners() override {
        OnTap(
            confirmBtn, [this] { Hide(); }, SoundId::START_BTN);
    }

    engine::Bound<engine::Button> confirmBtn{this, "confirmBtn"};
};
