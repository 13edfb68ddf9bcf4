#pragma once

#include "game/panels/HelpTipProperties.h"
#include "ui/shell/GamePanel.h"

// Explains one thing, with a row of the help table.
class HelpTipsUI : public GamePanel<HelpTipProperties> {
private:
    void WhenCreated() override;
    void AddListeners() override;
    void OnPropertiesSet() override;

    engine::Bound<engine::Text> titleText{this, "titleText"};
    engine::Bound<engine::Text> contentText{this, "contentText"};
    engine::Bound<engine::Button> closeBtn{this, "closeBtn"};

    engine::Vec2 _initialPos;
};
