#pragma once

#include <functional>
#include <utility>

#include "ui/shell/GamePanel.h"

// What follows from the player's consent; it may be empty.
struct UserPrivacyUIProperties : engine::ScreenProperties {
    std::function<void()> confirmAction;

    explicit UserPrivacyUIProperties(std::function<void()> actiopn = nullptr) : confirmAction(std::move(actiopn)) {}
};

// Asks for consent to the privacy policy and the terms of use. Declining quits the game.
class UserPrivacyUI : public GamePanel<UserPrivacyUIProperties> {
public:
    void OnConfirm();
    static void OnCancel();
    static void OnPrivacyShow();
    static void OnAgreementShow();

private:
    void AddListeners() override;
    void OnPropertiesSet() override;

    engine::Bound<engine::Button> confirmBtn{this, "confirmBtn"};
    engine::Bound<engine::Button> cancelBtn{this, "cancelBtn"};
    engine::Bound<engine::Button> privacyBtn{this, "privacyBtn"};
    engine::Bound<engine::Button> agreementBtn{this, "agreementBtn"};
};
