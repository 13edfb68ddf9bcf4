/*
 * Shows a read-only list of season breaks, filled from the SeasonCDConfig table whenever the
 * properties are set.
 */
#pragma once

#include "game/config/ConfigManger.h"
#include "ui/shell/GamePanel.h"
#include "ui/widgets/seasons/SeasonCdListAdapter.h"

// Lists the break that follows each season.
class SeasonCdListUI : public GamePanel<> {
    void AddListeners() override {
        // Both buttons only close the panel; neither leads on to another one.
        CloseOnTap(CloseBtn);
        CloseOnTap(ConfirmBtn);
    }
    void OnPropertiesSet() override {
        PlaySound(SoundId::PANEL_POPUP);
        seasonCdList->SetData(AllConfigs<SeasonCDConfig>());
    }

    engine::Bound<engine::Button> CloseBtn{this, "CloseBtn"};
    engine::Bound<engine::Button> ConfirmBtn{this, "ConfirmBtn"};
    engine::Bound<SeasonCdListAdapter> seasonCdList{this, "seasonCdList"};
};
