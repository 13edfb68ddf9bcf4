#pragma once

#include <string>
#include <utility>

#include "ui/shell/GamePanel.h"

// The text of the recruitment notice.
struct RecruitProperties : engine::ScreenProperties {
    std::string desText;

    explicit RecruitProperties(std::string desText = {}) : desText(std::move(desText)) {}
};

// Shows the recruitment notice, and offers to write to the support address.
class RecruitUI : public GamePanel<RecruitProperties> {
    void WhenCreated() override;
    void AddListeners() override;
    void OnPropertiesSet() override { desText->SetText(Properties->desText); }

    void OnConfirm();

    engine::Bound<engine::Button> closeBtn{this, "closeBtn"};
    engine::Bound<engine::Button> confirmBtn{this, "confirmBtn"};
    engine::Bound<engine::Text> desText{this, "desText"};
    engine::Bound<engine::Text> emailText{this, "emailText"};
};
