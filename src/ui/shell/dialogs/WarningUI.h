/*
 * Closes itself when its one button is tapped, and reports nothing back to whoever opened it.
 */
#pragma once

#include "game/panels/WarningUIProperties.h"
#include "ui/shell/GamePanel.h"

// A notice that is read and dismissed.
class WarningUI : public GamePanel<WarningUIProperties> {
private:
    void AddListeners() override { OnTap(confirmBtn, {this, &WarningUI::OnConfirm}, SoundId::START_BTN); }

    void OnConfirm() { Hide(); }

    engine::Bound<engine::Button> confirmBtn{this, "confirmBtn"};
};
