/*
 * Shows an injured player either the first choice of treatment or the progress of a rehab.
 * OnPropertiesSet picks the page from the treated type. Taps only call User's Treatment; the rehab
 * ones leave the panel alone, and the Injury event then brings it up to date through
 * UpdateTreatment.
 */
#include "ui/screens/health/TreatmentUI.h"

#include "game/career/GameTime.h"
#include "game/career/User.h"
#include "game/config/CareerConstants.h"
#include "game/config/ColorString.h"
#include "game/config/Lang.h"
#include "game/config/TimeStamp.h"

using namespace engine;

void TreatmentUI::AddListeners() {
    // It captures nothing, so the free button and the video button can both hold it without
    // depending on the panel.
    const auto rehab = [] { User::Instance().Treatment(TreatmentType::CONSERVATIVE); };
    OnTap(closeBtn, [this] { Hide(); });
    OnTap(treatBtn, {this, &TreatmentUI::OnTreat});
    OnTap(freeBtn, rehab, NoSound);
    videoBtn->InitCallback(VideoConfig::VideoId::Treatment, rehab);
    OnEvent("Injury", {this, &TreatmentUI::UpdateTreatment});
}

void TreatmentUI::OnPropertiesSet() {
    PlaySound(SoundId::PANEL_POPUP);
    SetOperationCost();
    // A treated type of 0 means that no treatment has been chosen yet.
    User::Instance().TreatedType() != 0 ? ShowConservativeTreatment() : ShowFirstTreatment();
}

void TreatmentUI::SetOperationCost() {
    const int cost = User::Instance().GetOperationCost();
    costText->SetNumber(cost);
    // Having exactly the cost is enough: with a cost of 500, 500 shows white and 499 red.
    costText->SetColor(User::Instance().Money() >= cost ? Color::White : Color::Red);
}

void TreatmentUI::ShowFirstTreatment() {
    titleText->SetText(Lang::Get(LangID::InjuryTreatment));
    freeBtnText->SetText(Lang::Get(LangID::ConservativeTreatment));
    ShowPage(false);
}

void TreatmentUI::ShowConservativeTreatment() {
    titleText->SetText(Lang::Get(LangID::ConservativeTreatment));
    freeBtnText->SetText(Lang::Get(LangID::ContinueTreatment));
    ShowPage(true);
    // The time left is the injury's end minus the current game time, so it is worked out afresh
    // each time this page is shown.
    const auto left = TimeStamp::GetWeekString(User::Instance().InjuredEndTime() - GameTime::NowTime, 0);
    remainTimeText->SetText(
        Lang::Get(LangID::ConservativeTreatmentMessage, {{"Time", ColorString::GetColorString("#0EDE35", left)}}));
}

// Both pages go through here, and every part is set either way, so nothing of the former page
// stays on when the panel switches.
void TreatmentUI::ShowPage(bool underWay) {
    firstTreatmentImage->SetActive(!underWay);
    treatTitle->SetActive(!underWay);
    treatBtn->SetActive(!underWay);
    conservativeTreatmentImage->SetActive(underWay);
    treatResult->SetActive(underWay);
    freeBtn->SetActive(true);
    freeTipText->SetActive(true);
    goBackBtn->SetActive(false);
    diamondBtn->SetActive(false);
    videoBtn->SetActive(false);
}

void TreatmentUI::UpdateTreatment() {
    const User& user = User::Instance();
    // The panel hides when there is no injury left or the treatment has ended; otherwise the rehab
    // page is redrawn with the new time.
    user.InjuredType() == InjuryType::NORMAL || user.IsTreatedEnd() ? Hide() : ShowConservativeTreatment();
}

void TreatmentUI::OnTreat() {
    // The panel stays open when the operation does not go ahead.
    if (User::Instance().Treatment(TreatmentType::OPERATION)) Hide();
}
