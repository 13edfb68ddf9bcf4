#pragma once

#include <string>

#include "game/config/LangID.h"
#include "ui/shell/GamePanel.h"
#include "ui/shell/account/UserPrivacyProperties.h"

// Shows the privacy policy, the terms of use or the age notice.
class UserPrivacyDetailUI : public GamePanel<UserPrivacyProperties> {
public:
    void OnClose() { Close(); }

private:
    void AddListeners() override;
    void OnPropertiesSet() override;

    void ShowText(LangID title, const std::string& resource);

    engine::Bound<engine::Button> closeBtn{this, "closeBtn"};
    engine::Bound<engine::Text> titleText{this, "titleText"};
    engine::Bound<engine::Text> desText{this, "desText"};
    engine::Bound<engine::ScrollView> scroll{this, "scroll"};
    // The names of the three texts' resources.
    engine::Setting<std::string> agreenmentText{this, "agreenmentText"};
    engine::Setting<std::string> privacyText{this, "privacyText"};
    engine::Setting<std::string> ageText{this, "ageText"};
};
