/*
 * Panel for one playoff series, seen from the side of the user's club. What it shows is read
 * afresh in OnPropertiesSet, from the properties, the game time and the user's battle history. It
 * stores nothing itself but its bound widgets.
 */
#pragma once

#include <string>
#include <vector>

#include "game/panels/ChainProperties.h"
#include "ui/shell/GamePanel.h"

class BattleClubBase;
struct UserBattleHistory;

// The playoff series that the player's club is in, game by game. His club is always on the left.
class LeagueMLBPlayoffResultUI : public GamePanel<LeagueMLBPlayoffResultUIProperties> {
    void AddListeners() override { ShowNextOnTap(NextBtn); }
    void OnPropertiesSet() override;

    int Phase() const { return Properties->curRoundLeaguePhaseType; }
    std::string GetLeagueModel() const;
    // Slot n shows element n - 1, so the list's order is the order on screen. Empty in a phase
    // without a series.
    std::vector<UserBattleHistory> GetGames() const;
    void ShowSeriesName();
    void ShowSide(const BattleClubBase& side, engine::Text& name, engine::Image& icon, engine::Text& wins) const;
    // Numbers run from 1, as in the object names "Battle1" to "Battle7".
    engine::SceneObject& Slot(int number) const;
    void InitView();
    static void SetItem(const std::vector<UserBattleHistory>& games, engine::SceneObject& slot, int number);

    engine::Bound<engine::Text> TextDate{this, "TextDate"};
    engine::Bound<engine::Text> TextLeagueName{this, "TextLeagueName"};
    engine::Bound<engine::Button> NextBtn{this, "NextBtn"};
    // Holds one title for each series, named like it.
    engine::Bound<engine::SceneObject> LeagueTitle{this, "LeagueTitle"};
    // "Home" here means the user's club and "Away" its opponent, whichever of them hosted.
    engine::Bound<engine::Text> TextHomeName{this, "TextHomeName"};
    engine::Bound<engine::Text> TextHomeWinNum{this, "TextHomeWinNum"};
    engine::Bound<engine::Image> ImageHomeIcon{this, "ImageHomeIcon"};
    engine::Bound<engine::Text> TextAwayName{this, "TextAwayName"};
    engine::Bound<engine::Text> TextAwayWinNum{this, "TextAwayWinNum"};
    engine::Bound<engine::Image> ImageAwayIcon{this, "ImageAwayIcon"};
    engine::Bound<engine::Text> TextLeagueSeason{this, "TextLeagueSeason"};
    engine::Bound<engine::SceneObject> content{this, "content"};
};
