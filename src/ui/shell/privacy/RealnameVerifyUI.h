#pragma once

#include "ui/shell/GamePanel.h"

// Asks for a legal name and an identity number, for the real-name check. Cancelling quits the game.
class RealnameVerifyUI : public GamePanel<> {
public:
    void OnConfirm();
    void OnCancel();

private:
    void AddListeners() override;
    void OnPropertiesSet() override;

    void OnResult(const Narvo::EventArgs& args);

    engine::Bound<engine::InputField> nameText{this, "nameText"};
    engine::Bound<engine::InputField> idText{this, "idText"};
    engine::Bound<engine::Text> errorText{this, "errorText"};
    engine::Bound<engine::Button> confirmBtn{this, "confirmBtn"};
    engine::Bound<engine::Button> cancelBtn{this, "cancelBtn"};
};
