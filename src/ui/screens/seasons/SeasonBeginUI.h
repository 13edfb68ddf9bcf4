/*
 * Declares the season opening card, with one scene object for each variant. OnPropertiesSet
 * switches between them, and UpdatePlayerSeasonBegin runs for the normal one alone.
 */
#pragma once

#include "game/panels/ChainProperties.h"
#include "ui/shell/GamePanel.h"
#include "ui/widgets/localization/LanguageArt.h"

// The card that opens a season, or a winter break.
class SeasonBeginUI : public GamePanel<SeasonBeginProperties> {
    void AddListeners() override { ShowNextOnTap(btn, SoundId::NORMAL_BTN_CLICK); }
    void OnPropertiesSet() override;
    void UpdatePlayerSeasonBegin();

    engine::Bound<engine::Button> btn{this, "btn"};
    engine::Bound<engine::Text> NormalTimeText{this, "NormalTimeText"};
    engine::Bound<engine::SceneObject> NormalSeasonBegin{this, "NormalSeasonBegin"};
    // Switched off whenever the normal or the winter card is shown.
    engine::Bound<engine::SceneObject> WorldCupBegin{this, "WorldCupBegin"};
    engine::Bound<engine::Text> WorldCupTimeText{this, "WorldCupTimeText"};
    engine::Bound<engine::SceneObject> SeasonWinter{this, "SeasonWinter"};
    LanguageArt _art{this};
};
