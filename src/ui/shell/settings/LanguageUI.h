#pragma once

#include "ui/shell/GamePanel.h"
#include "ui/widgets/account/ChoiceToggles.h"

// The choice of a language. Confirming stores it and quits the game.
class LanguageUI : public GamePanel<> {
private:
    void AddListeners() override;
    void OnPropertiesSet() override;

    void OnLanguageSelect(const Narvo::EventArgs& args);
    void OnClickConfirm();

    engine::Bound<engine::Button> ConfirmBtn{this, "ConfirmBtn"};
    engine::Bound<engine::Button> CloseBtn{this, "CloseBtn"};
    engine::BoundList<LanguageToggle> _List{this, "_List"};

    // The language tapped last, in any opening; 0 before the first tap.
    int _languageId = 0;
};
