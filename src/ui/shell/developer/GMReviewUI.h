#pragma once

#include <string>

#include "ui/shell/GamePanel.h"

// Makes a retired test career for whoever knows the access code of the settings. Without such a code it refuses all.
class GMReviewUI : public GamePanel<> {
private:
    void AddListeners() override;
    void OnPropertiesSet() override;

    std::string GetInputString() const { return InputText->GetText(); }
    void OnOk();
    void OnSuccess();
    void OnFailure();

    engine::Bound<engine::InputField> InputText{this, "InputText"};
    engine::Bound<engine::Button> CloseBtn{this, "CloseBtn"};
    engine::Bound<engine::Button> okBtn{this, "okBtn"};
};
