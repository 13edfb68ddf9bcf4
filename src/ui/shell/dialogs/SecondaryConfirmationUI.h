#pragma once

#include "game/panels/SecondaryConfirmationProperties.h"
#include "ui/shell/GamePanel.h"

// Asks a question. The answer's action runs once the dialog is gone, so it may open the dialog again.
class SecondaryConfirmationUI : public GamePanel<SecondaryConfirmationProperties> {
private:
    enum class ConfirmState { None, Confirmed, Cancelled };

    void WhenCreated() override;
    void AddListeners() override;
    void OnPropertiesSet() override;

    void Answer(ConfirmState answer);
    void RunAnswer();

    engine::Bound<engine::Text> titleText{this, "titleText"};
    engine::Bound<engine::Text> desText{this, "desText"};
    engine::Bound<engine::Button> confirmBtn{this, "confirmBtn"};
    engine::Bound<engine::Button> confirmBtn2{this, "confirmBtn2"};
    engine::Bound<engine::Button> cancelBtn{this, "cancelBtn"};
    engine::Bound<engine::Button> closeBtn{this, "closeBtn"};

    ConfirmState _confirmState = ConfirmState::None;
};
