/*
 * Declares the club's tab, whose contents come from one club passed by reference through the three
 * private setters. The button handlers are static because they need nothing of the panel and go to
 * the user's club themselves where they need it.
 */
#pragma once

#include "ui/screens/club/MatchInfoListAdapter.h"
#include "ui/shell/GamePanel.h"

// Declared only, which is enough for the references below and keeps the club's header out of this
// one.
class Club;

// The club's tab: its record, its target, the depth of its roster and its schedule, as they were at the showing.
class ClubUI : public GamePanel<> {
private:
    void AddListeners() override;
    void OnPropertiesSet() override;

    void SetClubInfo(const Club& club);
    // Called at the end of SetClubInfo, so OnPropertiesSet doesn't call it itself.
    void UpdateClubTarget(const Club& club);
    void SetPlayerInfo(const Club& club);

    static void OnLeagueBtnClick();
    static void OnWorldBtnClick();
    static void OnRankBtnClick();
    static void OnListShow();
    static void OnMatchShow();

    engine::Bound<engine::Button> leagueBtn{this, "leagueBtn"};
    engine::Bound<engine::Button> worldBtn{this, "worldBtn"};
    engine::Bound<engine::Button> rankBtn{this, "rankBtn"};
    engine::Bound<engine::Image> clubIcon{this, "clubIcon"};
    // Holds the same club name as clubNameText2; SetClubInfo writes this one and SetPlayerInfo the
    // other.
    engine::Bound<engine::Text> clubNameText1{this, "clubNameText1"};
    engine::Bound<engine::Text> leagueText{this, "leagueText"};
    engine::Bound<engine::Text> rankText{this, "rankText"};
    engine::Bound<engine::Text> winText{this, "winText"};
    engine::Bound<engine::Text> drawText{this, "drawText"};
    engine::Bound<engine::Text> loseText{this, "loseText"};
    engine::Bound<engine::Text> clubTargetText{this, "clubTargetText"};
    engine::Bound<engine::Text> clubNameText2{this, "clubNameText2"};
    // This text and the five after it each show the number of players of one position type.
    engine::Bound<engine::Text> textWYS{this, "textWYS"};
    engine::Bound<engine::Text> textLeiShou{this, "textLeiShou"};
    engine::Bound<engine::Text> textYouJiShou{this, "textYouJiShou"};
    engine::Bound<engine::Text> textTouShou{this, "textTouShou"};
    engine::Bound<engine::Text> textBuShou{this, "textBuShou"};
    engine::Bound<engine::Text> textJiQiuShou{this, "textJiQiuShou"};
    engine::Bound<engine::Button> listBtn{this, "listBtn"};
    // Gets the season's fixtures at each showing, or an empty list when the club has no season
    // course.
    engine::Bound<MatchInfoListAdapter> matchList{this, "matchList"};
    engine::Bound<engine::Button> matchBtn{this, "matchBtn"};
};
