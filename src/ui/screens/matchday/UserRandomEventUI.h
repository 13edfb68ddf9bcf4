#pragma once

#include "ui/screens/matchday/OptionBtn.h"
#include "ui/shell/GamePanel.h"

// Tells the pending life event. Choosing one of its options is the only way on.
class UserRandomEventUI : public GamePanel<> {
private:
    void OnPropertiesSet() override;
    void ShowAhead() override;
    // False when there is nothing to choose.
    bool SetPlayerModel();
    void UpdateButtonLocation(int chooseCount);
    void OnClick();

    engine::Bound<engine::Text> title{this, "title"};
    engine::Bound<engine::Image> img{this, "img"};
    engine::Bound<engine::Text> des{this, "des"};
    engine::BoundList<OptionBtn> optionBtns{this, "optionBtns"};
};
