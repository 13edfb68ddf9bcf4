#pragma once

#include <cstdint>

#include "game/panels/ChainProperties.h"
#include "ui/shell/GamePanel.h"

// Counts down the break between two seasons and offers to skip it, for nothing or for diamonds.
class SeasonCdUI : public GamePanel<SeasonCdUIProperties> {
    void WhenCreated() override { InTransitionFinished.Add({this, &SeasonCdUI::StartCd}); }
    void AddListeners() override;
    void OnPropertiesSet() override;
    void WhileHiding() override { _countdown.Stop(); }

    void UpdatePlayer();
    void UpdateDiamondText();
    // Both as they were when the panel opened.
    std::int64_t SecondsLeft() const;
    int GetDiamondCost() const;

    void StartCd();
    engine::Routine CountDown(std::int64_t seconds);

    void OnShowList();
    void OnFreeSkip();
    void OnDiamond();

    engine::Bound<engine::Button> closeBtn{this, "closeBtn"};
    engine::Bound<engine::Button> showListBtn{this, "showListBtn"};
    engine::Bound<engine::Text> cdTimeText{this, "cdTimeText"};
    engine::Bound<engine::Button> diamondBtn{this, "diamondBtn"};
    engine::Bound<engine::Text> diamonText{this, "diamonText"};
    engine::Bound<engine::Button> freeSkipBtn{this, "freeSkipBtn"};
    engine::Bound<engine::Text> freeSkipTipText{this, "freeSkipTipText"};
    engine::RoutineHandle _countdown;
};
