#pragma once

#include "ui/shell/GamePanel.h"

// Confirms a request to leave the club. The career answers it by opening the talks.
class UserTransferUI : public GamePanel<> {
private:
    void AddListeners() override;
    void OnPropertiesSet() override;

    void OnConfirm();

    engine::Bound<engine::Button> closeBtn{this, "closeBtn"};
    engine::Bound<engine::Button> confirmBtn{this, "confirmBtn"};
};
