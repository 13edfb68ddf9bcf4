#pragma once

#include "game/panels/TipProperties.h"
#include "ui/shell/GamePanel.h"

// The toast: a message that stays a moment, floats away and closes itself. A newer one replaces it.
class TipsUI : public GamePanel<TipProperties> {
private:
    void WhenCreated() override;
    void OnPropertiesSet() override;

    engine::Bound<engine::Image> background{this, "background"};
    engine::Bound<engine::Text> messageText{this, "messageText"};
    engine::Bound<engine::CanvasGroup> tipObject{this, "tipObject"};
    engine::Bound<engine::Text> messageText1{this, "messageText1"};
    engine::Bound<engine::Text> messageText2{this, "messageText2"};
    engine::Setting<float> stayTime{this, "stayTime", 1};
    engine::Setting<float> fadeoutTime{this, "fadeoutTime", 0.3f};

    engine::Vec2 _initialPos;
    engine::Tween _timeline;
};
