#pragma once

#include "game/panels/ChainProperties.h"
#include "ui/shell/GamePanel.h"
#include "ui/widgets/seasons/TargetClubFX.h"

// The preseason meeting, tap by tap: the coach says a line or two and names the club's target.
class ClubTargetUI : public GamePanel<ClubTargetProperties> {
    void AddListeners() override;
    void OnPropertiesSet() override;
    void ShowAhead() override;
    void ShowPlayerNext();
    TargetClubFX& Dialogue() const { return *GetObject().GetComponent<TargetClubFX>(); }

    engine::Bound<engine::Button> closeBtn{this, "closeBtn"};
    // The tap area over the whole panel.
    engine::Bound<engine::Button> hidden{this, "hidden"};
    engine::Bound<engine::Image> desImage{this, "desImage"};
    int clickCount = 0;
};
