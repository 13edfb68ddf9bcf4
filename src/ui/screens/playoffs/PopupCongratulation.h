#pragma once

#include "game/panels/ChainProperties.h"
#include "ui/shell/GamePanel.h"

// Cheers the player's club into the next round of the playoffs.
class PopupCongratulation : public GamePanel<PopupCongratulationProperties> {
    void AddListeners() override {
        ShowNextOnTap(Bg, NoSound);
        ShowNextOnTap(DiamondBtn, NoSound);
    }
    void OnPropertiesSet() override { PlaySound(SoundId::MVP); }

    engine::Bound<engine::Button> Bg{this, "Bg"};
    engine::Bound<engine::Button> DiamondBtn{this, "DiamondBtn"};
};
