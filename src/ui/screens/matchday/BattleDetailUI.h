/*
 * Holds the state and steps of the panel for one finished game: both line-ups, the runs by inning,
 * and the user's rating, experience and prestige. The battle is kept in _battle, so the methods
 * that take no game argument have it as a common source. The runs by inning are not kept as a
 * member: they travel as an argument to ShowLineScore and SetScores. The widgets are reached
 * through named bindings, which are set up while the panel is constructed, before any of its hooks
 * can run.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "game/competition/match/BattleClubBase.h"
#include "game/competition/match/BattleGoal.h"
#include "game/panels/ChainProperties.h"
#include "ui/screens/matchday/ShootoutPanel.h"
#include "ui/shell/GamePanel.h"

// A forward declaration is enough, because this header only passes the struct by reference. Code
// that reads its innings needs LineScore.h.
struct BattleResultSetForRound;

// The box score of the user's game, with what he earned in it. The first panel of the match-end chain.
class BattleDetailUI : public GamePanel<BattleDetailProperties> {
private:
    // A line-up has at least this many rows.
    static constexpr std::size_t MAX_SHOW_PLAYER_COUNT = 10;

    // These overrides are private, so code that holds a BattleDetailUI cannot call them directly.
    // They are reached by virtual dispatch through the base class.
    void WhenCreated() override;
    void AddListeners() override;
    void OnPropertiesSet() override;
    void ShowAhead() override;
    void WhileHiding() override;
    bool MakeAhead() override;

    // The game.
    void ShowScoreboard();
    // FakeAllotGoal makes up new innings at every call, and a 14:13 game may end in the tenth
    // inning once and in the twelfth the next time. SetScores has to get the same result as this
    // method, or the innings credited to the player can disagree with those on show.
    void ShowLineScore(const BattleResultSetForRound& line);
    void ShowTeamFigures();
    // Nothing in the types ties the view to the side, so a home view passed with isHome false
    // still compiles.
    void SetScroll(engine::ScrollView& view, const BattlePlayers& players, bool isHome);

    // The user's part in it.
    void SetScores(const BattlePlayer& player, const BattleResultSetForRound& line);
    void SetPrestige();
    void SetCloseBtn();
    std::string GetBenchReason() const;
    void OnMedicineChanged();

    void OnClose();
    void OnTest();
    void ShowTestData();
    void CheckTutorial();
    engine::Routine OpenTutorialLater();
    void OnTutorialShowForBeginner(const Narvo::EventArgs& args);
    void OnCloseShootoutPanel();
    void FlyShootoutScore();
    void NumPopUp(engine::Text& text, int number, int target);

    // The quoted name is a separate literal that the compiler does not compare with the member.
    // Renaming a member leaves its string as it was.
    engine::Bound<engine::Text> dateText{this, "dateText"};
    engine::Bound<engine::Text> audienceText{this, "audienceText"};
    engine::Bound<engine::Text> homeNameText{this, "homeNameText"};
    engine::Bound<engine::Text> awayNameText{this, "awayNameText"};
    engine::Bound<engine::Text> homeScoreText{this, "homeScoreText"};
    engine::Bound<engine::Text> awayScoreText{this, "awayScoreText"};
    engine::BoundList<engine::Image> homeIcons{this, "homeIcons"};
    engine::BoundList<engine::Image> awayIcons{this, "awayIcons"};
    engine::Bound<engine::ScrollView> homeScroll{this, "homeScroll"};
    engine::Bound<engine::ScrollView> awayScroll{this, "awayScroll"};
    engine::BoundTemplate playerTemplate{this, "playerTemplate"};
    engine::Bound<engine::SceneObject> homeResult{this, "homeResult"};
    engine::Bound<engine::SceneObject> awayResult{this, "awayResult"};
    engine::Bound<engine::SceneObject> headerLine{this, "headerLine"};
    engine::Bound<engine::SceneObject> homeLine{this, "homeLine"};
    engine::Bound<engine::SceneObject> awayLine{this, "awayLine"};
    engine::Bound<engine::SceneObject> hitsRow{this, "hitsRow"};
    engine::Bound<engine::SceneObject> homeRunsRow{this, "homeRunsRow"};
    engine::Bound<engine::SceneObject> stealsRow{this, "stealsRow"};
    engine::Bound<engine::SceneObject> strikeoutsRow{this, "strikeoutsRow"};

    engine::Bound<engine::Rect> bottomArea{this, "bottomArea"};
    engine::Bound<engine::SceneObject> expBlock{this, "expBlock"};
    engine::Bound<engine::SceneObject> benchBlock{this, "benchBlock"};
    engine::Bound<engine::Text> benchReasonText{this, "benchReasonText"};
    engine::Bound<engine::Text> expText{this, "expText"};
    engine::Bound<engine::Button> closeBtn{this, "closeBtn"};
    engine::Bound<engine::Text> closeBtnText{this, "closeBtnText"};
    engine::Bound<engine::Text> ratingText{this, "ratingText"};
    engine::Bound<engine::Text> mvpText{this, "mvpText"};
    engine::Bound<engine::Text> inningsText{this, "inningsText"};
    engine::Bound<engine::Text> baseExpText{this, "baseExpText"};
    engine::Bound<engine::Text> leaguePrestigeText{this, "leaguePrestigeText"};
    engine::Bound<engine::Text> clubPrestigeCaption{this, "clubPrestigeCaption"};
    engine::Bound<engine::Text> clubPrestigeText{this, "clubPrestigeText"};
    engine::Bound<engine::Button> medicineBtn{this, "medicineBtn"};
    engine::Bound<engine::Button> medicineUpgradeBtn{this, "medicineUpgradeBtn"};
    engine::Bound<engine::Text> medicineFactorText{this, "medicineFactorText"};
    engine::Bound<engine::Text> totalPrestigeText{this, "totalPrestigeText"};
    // The string has the same spelling as the member. Correcting it here alone would change the
    // name that the binding asks for.
    engine::Bound<engine::Button> perfomanceTipsBtn{this, "perfomanceTipsBtn"};
    engine::Bound<engine::Button> prestigeTipsBtn{this, "prestigeTipsBtn"};
    engine::Bound<engine::Rect> arrow{this, "arrow"};

    engine::Bound<engine::Button> testBtn{this, "testBtn"};
    engine::Bound<engine::SceneObject> testData{this, "testData"};
    engine::Bound<engine::Text> homeInfoText{this, "homeInfoText"};
    engine::Bound<engine::Text> awayInfoText{this, "awayInfoText"};
    engine::Bound<ShootoutPanel> shootoutPanel{this, "shootoutPanel"};
    engine::Bound<engine::Button> shootoutCloseBtn{this, "shootoutCloseBtn"};
    engine::Bound<engine::Text> flyingScoreText{this, "flyingScoreText"};

    // Shared ownership keeps the battle alive for as long as the panel holds it, even if its other
    // owners let go.
    std::shared_ptr<PlayerBattle> _battle;
    // The clubs as the debug panel tells them, taken when the game is shown.
    std::pair<std::string, std::string> _testTexts;
    // Each animation has its own handle, so one can be replaced without touching the other two.
    engine::Tween _arrowTween;
    engine::Tween _countUp;
    engine::Tween _flight;
};
