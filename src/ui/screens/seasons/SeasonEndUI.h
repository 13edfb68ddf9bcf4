/*
 * Declares the review panel of the player's own season. OnPropertiesSet hands over to
 * UpdateNormalLeagueSeasonEnd, which runs the three other update methods for figures, title and
 * abilities. None of the three relies on another having run first.
 */
#pragma once

#include "game/panels/ChainProperties.h"
#include "ui/shell/GamePanel.h"
#include "ui/widgets/seasons/AbilityGrowthLists.h"
#include "ui/widgets/utilities/ScreenUtil.h"

// A forward declaration is enough here, as GameData is only taken by reference.
struct GameData;

// The player's own season: his figures, and how his abilities have grown.
class SeasonEndUI : public GamePanel<SeasonEndProperties> {
    void WhenCreated() override { ScreenUtil::BottomBtnFit(*bottom); }
    void AddListeners() override { ShowNextOnTap(closeBtn); }
    void OnPropertiesSet() override;

    void UpdateNormalLeagueSeasonEnd();
    void UpdatePlayerData(const GameData& data);
    void UpdateNormalLeagueTitle();
    void UpdateNormalLeagueAbilityExp();

    engine::Bound<engine::Text> playingCountText{this, "playingCountText"};
    engine::Bound<engine::Text> mvpCountText{this, "mvpCountText"};
    engine::Bound<engine::Text> goalText{this, "goalText"};
    engine::Bound<engine::Text> ABText{this, "ABText"};
    engine::Bound<engine::Text> HText{this, "HText"};
    engine::Bound<engine::Text> HRText{this, "HRText"};
    engine::Bound<engine::Text> KText{this, "KText"};
    engine::Bound<engine::Text> BAText{this, "BAText"};
    engine::Bound<engine::Text> titleText{this, "titleText"};
    engine::Bound<engine::Button> closeBtn{this, "closeBtn"};
    engine::Bound<engine::SceneObject> abilityGo{this, "abilityGo"};
    // Gets the same entries as expDataList, so the two lists match in content and order.
    engine::Bound<AbilityLevelListAdapter> levelDataList{this, "levelDataList"};
    // Also takes the largest share, which it is given next to the entries rather than as part of
    // them.
    engine::Bound<AbilityExpListAdapter> expDataList{this, "expDataList"};
    engine::Bound<engine::Rect> bottom{this, "bottom"};
};
