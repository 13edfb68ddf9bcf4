/*
 * Declares the offer card, whose whole input is the contract and the entry in its properties.
 * Offer gives the other methods their view of that contract, so the card keeps no copy of its
 * terms. The three Show methods each fill a separate part of the card, and the last three methods
 * handle the answers.
 */
#pragma once

#include "ui/screens/contracts/UserClubContractProperties.h"
#include "ui/shell/GamePanel.h"

// The header names Club only by reference, so a forward declaration is enough here.
class Club;

// One club's offer, to sign or to refuse. It closes on a signing only once the career has confirmed it.
class UserClubContractUI : public GamePanel<UserClubContractProperties> {
private:
    void AddListeners() override;
    void OnPropertiesSet() override;

    const Contract& Offer() const;
    void ShowTerms();
    void ShowCompetition(const Club& club);
    void ShowQuestion(const Club& club);

    void OnConfirm();
    void OnCancel();
    // Runs on the AgreeContract event and not on a tap; its first argument must be an int, which
    // goes on to the welcome card.
    void OnAgreeContract(const Narvo::EventArgs& args);

    engine::Bound<engine::Button> confirmBtn{this, "confirmBtn"};
    engine::Bound<engine::Text> confirmBtnText{this, "confirmBtnText"};
    engine::Bound<engine::Button> cancelBtn{this, "cancelBtn"};
    engine::Bound<engine::Button> closeBtn{this, "closeBtn"};
    engine::Bound<engine::Text> titleText{this, "titleText"};
    engine::Bound<engine::Image> clubIcon{this, "clubIcon"};
    engine::Bound<engine::Text> clubNameText{this, "clubNameText"};
    engine::Bound<engine::Text> leagueText{this, "leagueText"};
    engine::Bound<engine::Text> rankText{this, "rankText"};
    engine::Bound<engine::Text> positionTitleText{this, "positionTitleText"};
    engine::Bound<engine::Text> positionDetailText{this, "positionDetailText"};
    engine::Bound<engine::Text> salaryTitleText{this, "salaryTitleText"};
    engine::Bound<engine::Text> salaryText{this, "salaryText"};
    engine::Bound<engine::Text> timeTipsText{this, "timeTipsText"};
    engine::Bound<engine::Text> questionContentText{this, "questionContentText"};
    engine::Bound<engine::Image> QIcon{this, "QIcon"};
};
