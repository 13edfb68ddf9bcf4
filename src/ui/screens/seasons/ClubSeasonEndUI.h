/*
 * Holds one link in a chain of panels, the one that sums up a club's season. OnPropertiesSet looks
 * up the club and the league once and passes them on by reference, so the setters need no null
 * checks and keep nothing after they return. The totals go to single items and the rankings to
 * lists, whose number of bound rows caps the places shown.
 */
#pragma once

#include <string>
#include <vector>

#include "game/competition/statistics/BattleStatisticsHelper.h"
#include "game/panels/ChainProperties.h"
#include "ui/shell/GamePanel.h"
#include "ui/widgets/seasons/ClubSeasonEndItems.h"
#include "ui/widgets/utilities/ScreenUtil.h"

// The class is only named in references here, so this declaration is enough.
class Club;

// The season of the player's club: its finish, its totals and its best players.
class ClubSeasonEndUI : public GamePanel<ClubSeasonEndProperties> {
public:
    // "60%"; "0%" without a game.
    static std::string GetWinRatio(int wins, int draws, int losses);

private:
    void WhenCreated() override { ScreenUtil::BottomBtnFit(*bottom); }
    void AddListeners() override { ShowNextOnTap(closeBtn); }
    void OnPropertiesSet() override;

    void SetTitle(const Season& season);
    void SetClubInfo(const Club& club);
    // Draws lower the ratio but have no text of their own.
    void SetBattleResult(int wins, int draws, int losses);
    void SetClubData(const Club& club, const BattleStatisticsHelper& book);
    // Sorts anew for each of the five lists, so one player can stand in several of them.
    void SetRank(const Club& club, const BattleStatisticsHelper& book);

    engine::Bound<engine::Text> titleText{this, "titleText"};
    engine::Bound<engine::Button> closeBtn{this, "closeBtn"};
    engine::Bound<engine::Image> clubIcon{this, "clubIcon"};
    engine::Bound<engine::Text> clubName{this, "clubName"};
    engine::Bound<engine::Text> rankName{this, "rankName"};
    engine::Bound<engine::Text> rankText{this, "rankText"};
    engine::Bound<engine::Text> winRatioText{this, "winRatioText"};
    engine::Bound<engine::Text> winText{this, "winText"};
    engine::Bound<engine::Text> loseText{this, "loseText"};
    engine::Bound<ClubSeasonEndDataItem> Goal{this, "Goal"};
    engine::Bound<ClubSeasonEndDataItem> AB{this, "AB"};
    engine::Bound<ClubSeasonEndDataItem> HR{this, "HR"};
    engine::Bound<ClubSeasonEndDataItem> K{this, "K"};
    // Takes a finished text, since the average is worked out from two totals; the four items above
    // take bare counts.
    engine::Bound<engine::Text> BAText{this, "BAText"};
    // Rows are filled from the first one on, so their order in the list is the order of the
    // places.
    engine::BoundList<SeasonEndRankItem> goalRankList{this, "goalRankList"};
    engine::BoundList<SeasonEndRankItem> ABRankList{this, "ABRankList"};
    engine::BoundList<SeasonEndRankItem> HRStlsRankList{this, "HRStlsRankList"};
    engine::BoundList<SeasonEndRankItem> KStlsRankList{this, "KStlsRankList"};
    engine::BoundList<SeasonEndRankItem> HStlsRankList{this, "HStlsRankList"};
    engine::Bound<engine::Rect> bottom{this, "bottom"};
};
