/*
 * Panel for the playoff bracket, driven by the season in its properties. InitCurView clears it,
 * and the methods for eight, four and two clubs fill it round by round through the series tables.
 * The award lies over it until confirmed, and ShowAward trades it for the next button.
 */
#pragma once

#include <string_view>

#include "game/panels/ChainProperties.h"
#include "ui/screens/playoffs/BracketNode.h"
#include "ui/shell/GamePanel.h"

// The playoff bracket as it stands, and over it the champions once there are any.
class LeagueMLBPlayoffRiseResultUI : public GamePanel<LeagueMLBPlayoffRiseResultUIProperties> {
    // Completed in the source file; the static tables below are only declared here, so they can do
    // without its definition.
    struct Series;

    void AddListeners() override;
    void OnPropertiesSet() override;
    // Uncovers the bracket and brings the next button back; the panel stays open.
    void OnClickBtnConfirm() { ShowAward(false); }

    void InitCurView();
    void SetChampionView();
    void SetTop8ClubView();
    void SetTop4ClubView();
    void SetTop2ClubView();
    // The first-round series, from 0, that the club played in.
    int GetClubIndexFromT8ToT4(int clubId) const;

    void ShowAward(bool show);
    void ShowSeries(const Series& series, const Club& first, const Club& second);
    // The wins come in the order of the series' Nodes and Lines.
    void ShowWins(const Series& series, int firstWins, int secondWins);
    BracketNode Node(std::string_view name) const { return BracketNode(engine::FindChild(*mid, name)); }
    // The properties must carry a season.
    const Season& GetSeason() const { return *Properties->season; }

    static const Series FirstRound[4];
    static const Series SecondRound[2];
    static const Series Final;

    engine::Bound<engine::Button> NextBtn{this, "NextBtn"};
    engine::Bound<engine::Text> TextDate{this, "TextDate"};
    engine::Bound<engine::Text> TextLeagueName{this, "TextLeagueName"};
    engine::Bound<engine::SceneObject> mid{this, "mid"};
    engine::Bound<engine::SceneObject> AwardObject{this, "AwardObject"};
    engine::Bound<engine::Image> AwardBg{this, "AwardBg"};
    engine::Bound<engine::Image> AwardIcon{this, "AwardIcon"};
    engine::Bound<engine::Text> AwardClubName{this, "AwardClubName"};
    engine::Bound<engine::Text> AwardDesc{this, "AwardDesc"};
    engine::Bound<engine::Button> AwardConfirmBtn{this, "AwardConfirmBtn"};
};
