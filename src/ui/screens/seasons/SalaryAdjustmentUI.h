/*
 * Declares a panel that only displays: its figures arrive ready in the properties, and
 * OnPropertiesSet writes them into the texts.
 */
#pragma once

#include "game/panels/SalaryAdjustmentProperties.h"
#include "ui/shell/GamePanel.h"

// Shows the raise that a season has earned, and what earned it.
class SalaryAdjustmentUI : public GamePanel<SalaryAdjustmentProperties> {
    void AddListeners() override;
    void OnPropertiesSet() override;

    engine::Bound<engine::Text> playingCount{this, "playingCount"};
    engine::Bound<engine::Text> mvpCount{this, "mvpCount"};
    engine::Bound<engine::Text> clubRank{this, "clubRank"};
    engine::Bound<engine::Text> oldSalary{this, "oldSalary"};
    engine::Bound<engine::Text> newSalary{this, "newSalary"};
    engine::Bound<engine::Button> closeBtn{this, "closeBtn"};
    // Does the same as closeBtn, so tapping it does not decide whether the new salary applies.
    engine::Bound<engine::Button> confirmBtn{this, "confirmBtn"};
};
