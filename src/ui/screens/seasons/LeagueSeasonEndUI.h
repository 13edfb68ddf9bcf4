/*
 * Declares the award panel for a league's season, which takes a league id through its properties.
 * OnPropertiesSet drives the private helpers, and the close button leads on to the next panel.
 */
#pragma once

#include <string>

#include "game/panels/ChainProperties.h"
#include "ui/shell/GamePanel.h"
#include "ui/widgets/utilities/ScreenUtil.h"

// The awards of a league's season: its champions, its most valuable player and its leaders.
class LeagueSeasonEndUI : public GamePanel<LeagueSeasonEndProperties> {
    void WhenCreated() override { ScreenUtil::BottomBtnFit(*bottom); }
    void AddListeners() override { ShowNextOnTap(closeBtn); }
    void OnPropertiesSet() override;

    void SetTitle(const League& league);
    // Takes the two texts to fill as arguments, so one routine serves four statistics. It needs no
    // panel state, hence static.
    static void SetKing(const Season& season, int statistic, int countText, engine::Text& name, engine::Text& detail);
    void SetMvp(int playerId);
    static void ReportStagePass(const Season& season);
    // Returns display text that may already carry colour markup, so it is not fit for comparing
    // clubs.
    static std::string GetPlayerClubName(int playerId);

    engine::Bound<engine::Text> titleText{this, "titleText"};
    engine::Bound<engine::Button> closeBtn{this, "closeBtn"};
    engine::Bound<engine::Image> clubIcon{this, "clubIcon"};
    engine::Bound<engine::Text> leagueNameText{this, "leagueNameText"};
    engine::Bound<engine::Text> clubNameText{this, "clubNameText"};
    // From here to HKingNum the texts come in pairs, a name and its detail, and SetKing fills or
    // clears both together.
    engine::Bound<engine::Text> goalKingName{this, "goalKingName"};
    engine::Bound<engine::Text> goalKingGoalNum{this, "goalKingGoalNum"};
    engine::Bound<engine::Text> HRKingName{this, "HRKingName"};
    engine::Bound<engine::Text> HRKingNum{this, "HRKingNum"};
    engine::Bound<engine::Text> KKingName{this, "KKingName"};
    engine::Bound<engine::Text> KKingNum{this, "KKingNum"};
    engine::Bound<engine::Text> HKingName{this, "HKingName"};
    engine::Bound<engine::Text> HKingNum{this, "HKingNum"};
    engine::Bound<engine::Text> mvpName{this, "mvpName"};
    engine::Bound<engine::Text> mvpPlayerClub{this, "mvpPlayerClub"};
    engine::Bound<engine::Rect> bottom{this, "bottom"};
};
