#pragma once

#include "game/panels/ChainProperties.h"
#include "ui/shell/GamePanel.h"

// Asks, after each of the first three seasons, whether the player would rate the game.
class EvaluateUI : public GamePanel<EvaluateProperties> {
    void AddListeners() override;
    void OnPropertiesSet() override;
    void OnClose();
    void OnRefuse() { OnClose(); }
    void OnEvaluate();

    engine::Bound<engine::Button> closeBtn{this, "closeBtn"};
    engine::Bound<engine::Button> refuseBtn{this, "refuseBtn"};
    engine::Bound<engine::Button> evaluateBtn{this, "evaluateBtn"};
    engine::Bound<engine::Text> desText{this, "desText"};
};
