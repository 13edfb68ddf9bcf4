#pragma once

#include "engine/Application.h"
#include "ui/shell/GamePanel.h"

// Tells a minor that play is not allowed now. Its only way out quits the game.
class AntiAddictionUI : public GamePanel<> {
public:
    void OnConfirm() {
        Hide();
        engine::Application::Quit();
    }
    void OnCancel() { OnConfirm(); }

private:
    void AddListeners() override { OnTap(confirmBtn, {this, &AntiAddictionUI::OnConfirm}, NoSound); }

    engine::Bound<engine::Button> confirmBtn{this, "confirmBtn"};
};
