/*
 * Shows the state of an open career and moves its calendar on. SetNextMatchInfo decides what the
 * calendar card offers, and each of its branches ends in ShowStage, which switches the notes, the
 * fixture details and the calendar buttons together. A tap on the match or week button has to pass
 * AcceptCalendarTap before OnPlayNext advances the time. OnRetire ends the career, and the
 * OnReborn handlers then carry its player over into the creation of a new one.
 */
#pragma once

#include "game/save/TutorialEnums.h"
#include "ui/shell/hub/CareerPanel.h"
#include "ui/widgets/common/PropertyGraph.h"
#include "ui/widgets/messages/PersonalMessageListAdapter.h"

// Declared only by name, which is enough here because ShowFixture takes it by reference.
struct BattleMiniData;

// The hub of an open career: the player's card, the next game, the news, and the way on to the next week.
// Its calendar card and what its buttons do are in MainUICalendar.cpp.
class MainUI : public CareerPanel {
private:
    // What the calendar card offers. All but Fixture have a note in `stageNotes`, in this order.
    enum class Stage { Playoffs, Practice, FreeAgent, Retirement, Retired, Fixture };

    void WhenCreated() override;
    void WhenStarted() override;
    void Update() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void OnPropertiesSet() override;
    void WhileHiding() override;

    void BindButtons();
    void BindEvents();

    void OnTimeChanged();
    void SetDate();
    void SetMoney();
    void SetDiamond();
    void SetClub();
    void SetIdentity();
    void SetAgeAndBan();
    void SetPower();
    void SetInjury();
    static std::string GetInjuryText();
    static bool InjuryActive();
    void SetMessages();
    void SetAchievementRedPoint();
    void RefreshPolygon();
    engine::Routine DrawPolygon();

    static void OnPowerPanelOpen();
    static void OnTreatPanelOpen();
    static void OnShopOpen();
    static void OnSetOpen();
    static void OnAdvocate();
    static void OnAchievement();
    static void OnDevOpen();

    void TutorialCheck();
    void OnTutorialCheckForBeginner(const Narvo::EventArgs& args);
    void ShowTutorialArrow();
    void HideTutorialArrow();
    void OnDoMask();
    void SetHoleCenter();

    // Tests run from the most final state down: already retired, then time to retire, then the
    // next game. Call it again whenever one of these may have changed.
    void SetNextMatchInfo();
    void UpdateRetireInfo();
    void UpdateBattleInfo();
    // Selects the Fixture stage and then fills in both clubs, so a caller needs no ShowStage call
    // of its own.
    void ShowFixture(const BattleMiniData& fixture);
    // Sets every stage-dependent object on each call, shown or hidden, so any stage can follow any
    // other without cleaning up first.
    void ShowStage(Stage stage);
    // Asking has an effect: a yes also records the time of the tap, so call it once per tap. Both
    // advance buttons share that time, and a tap on one briefly holds back the other.
    bool AcceptCalendarTap();
    void OnPlayNextMatch();
    void OnPlayNextWeek();
    // Has no guard against double taps of its own; its callers ask AcceptCalendarTap first.
    static void OnPlayNext();
    void OnRetire();
    // Decides by the save slots whether the new career can be created at once, needs a slot
    // unlocked first, or is turned down.
    static void OnReborn();
    static void OnRebornReward();
    static void OnRebornCreate();

    // Each bound field passes its own name as a string. The compiler doesn't check that string, so
    // renaming a member leaves it as it was.
    engine::Bound<engine::SceneObject> internationalCoinBack{this, "internationalCoinBack"};
    engine::Bound<engine::SceneObject> coinBack{this, "coinBack"};
    engine::Bound<engine::Text> dateText{this, "dateText"};
    engine::Bound<engine::Text> coinText{this, "coinText"};
    engine::Bound<engine::Text> internationalCoinText{this, "internationalCoinText"};
    engine::Bound<engine::Text> diamondText{this, "diamondText"};
    engine::Bound<engine::Text> nameText{this, "nameText"};
    engine::Bound<engine::Text> clubText{this, "clubText"};
    engine::Bound<engine::Text> roleText{this, "roleText"};
    engine::Bound<engine::Text> ageText{this, "ageText"};
    engine::Bound<engine::Text> injuryText{this, "injuryText"};
    engine::Bound<engine::Image> healthIcon{this, "healthIcon"};
    engine::Bound<engine::Text> matchText{this, "matchText"};
    engine::Bound<engine::SceneObject> banBadge{this, "banBadge"};
    engine::Bound<PropertyGraph> polygon{this, "polygon"};
    engine::Bound<engine::Image> portrait{this, "portrait"};
    engine::Bound<engine::Image> clubIcon{this, "clubIcon"};
    engine::Bound<engine::Image> progress{this, "progress"};
    engine::Bound<engine::Text> powerText{this, "powerText"};
    engine::Bound<engine::Button> powerBtn{this, "powerBtn"};
    engine::Bound<engine::Button> treatBtn{this, "treatBtn"};
    engine::Bound<engine::Button> devBtn{this, "devBtn"};
    engine::Bound<engine::Button> setBtn{this, "setBtn"};
    engine::Bound<engine::Button> shopBtn{this, "shopBtn"};
    engine::Bound<engine::Text> worldMessageText{this, "worldMessageText"};
    engine::Bound<engine::Text> homeTeamName{this, "homeTeamName"};
    engine::Bound<engine::Text> awayTeamName{this, "awayTeamName"};
    engine::Bound<engine::Image> homeTeamIcon{this, "homeTeamIcon"};
    engine::Bound<engine::Image> awayTeamIcon{this, "awayTeamIcon"};
    engine::BoundList<engine::SceneObject> fixtureDetails{this, "fixtureDetails"};
    // Indexed by the value of Stage, so a new stage with a note must go before Fixture, at the
    // same position in both the enum and this list.
    engine::BoundList<engine::SceneObject> stageNotes{this, "stageNotes"};
    // Shown and hidden through its parent object, unlike the other calendar buttons, which are
    // switched directly.
    engine::Bound<engine::Button> nextMatchBtn{this, "nextMatchBtn"};
    engine::Bound<engine::Button> nextWeekBtn{this, "nextWeekBtn"};
    engine::Bound<engine::SceneObject> normalLeagueImg{this, "normalLeagueImg"};
    engine::Bound<engine::SceneObject> clLeagueImg{this, "clLeagueImg"};
    engine::Bound<engine::SceneObject> wclLeagueImg{this, "wclLeagueImg"};
    engine::Bound<engine::Button> retireBtn{this, "retireBtn"};
    engine::Bound<engine::Button> rebornBtn{this, "rebornBtn"};
    engine::Bound<PersonalMessageListAdapter> messageFeed{this, "messageFeed"};
    engine::Bound<engine::Image> arrow{this, "arrow"};
    engine::Bound<engine::Button> advocateBtn{this, "advocateBtn"};
    engine::Bound<engine::Button> achievementBtn{this, "achievementBtn"};
    engine::Bound<engine::SceneObject> achievementRedPoint{this, "achievementRedPoint"};
    engine::Bound<engine::Image> hole{this, "hole"};
    engine::Bound<engine::Image> mask{this, "mask"};

    engine::Vec2 _arrowAnchorPos;
    engine::Tween _arrowTween;
    // When a tap last advanced the calendar, in the device's whole seconds.
    std::int64_t _nextMatchTime = 0;
};
