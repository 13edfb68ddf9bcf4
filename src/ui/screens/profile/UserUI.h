/*
 * Binds the widgets of the player's tab and keeps a fixed set of ability rows. Apart from the
 * rows' handles it stores nothing about the career: each setter reads the current user again, so
 * calling a setter once more is all that a refresh takes.
 */
#pragma once

#include <vector>

#include "ui/shell/GamePanel.h"

// The header only names the type inside a handle; the source file includes the full class.
class AbilityItem;

// The player's own tab: fame, money, contract and abilities, and the requests that he can make of his club.
class UserUI : public GamePanel<> {
private:
    void WhenCreated() override;
    void AddListeners() override;
    void OnPropertiesSet() override;

    // Safe to repeat, since it only rewrites texts and the club's icon from the current user.
    void ShowTerms();
    // Empties the bar and fills it again at each call, so it belongs to the end of the transition
    // and not to a plain refresh.
    void PlayAnim();
    void SetFinance();
    void SetContract();
    void SetPrestige();
    void SetAbilities();

    void OnRedPoint();
    void OnPayRise();
    void OnTransfer();
    void OnReturn();
    void ReturnCb();

    engine::Bound<engine::Text> nameText{this, "nameText"};
    engine::Bound<engine::Button> returnBtn{this, "returnBtn"};
    engine::Bound<engine::Text> prestigeText{this, "prestigeText"};
    engine::Bound<engine::Image> prestigeProgress{this, "prestigeProgress"};
    engine::Bound<engine::Text> fansText{this, "fansText"};
    engine::Bound<engine::Text> coinText{this, "coinText"};
    engine::Bound<engine::Text> weeklyIncomeText{this, "weeklyIncomeText"};
    engine::Bound<engine::Text> weeklyExpensesText{this, "weeklyExpensesText"};
    engine::Bound<engine::Image> clubIcon{this, "clubIcon"};
    engine::Bound<engine::Text> clubNameText{this, "clubNameText"};
    engine::Bound<engine::Text> weeklySalaryText{this, "weeklySalaryText"};
    engine::Bound<engine::Button> payRiseBtn{this, "payRiseBtn"};
    engine::Bound<engine::Button> transferBtn{this, "transferBtn"};
    engine::Bound<engine::Button> talkBtn{this, "talkBtn"};
    engine::Bound<engine::SceneObject> talkRedPoint{this, "talkRedPoint"};
    engine::Bound<engine::Button> summaryBtn{this, "summaryBtn"};
    engine::Bound<engine::ScrollView> scroll{this, "scroll"};
    engine::BoundTemplate abilityTemplate{this, "abilityTemplate"};

    // In the order in which the rows stand in the scroll view. SetAbilities reuses them and only
    // switches them on or off.
    std::vector<engine::Handle<AbilityItem>> _abilityRows;
};
