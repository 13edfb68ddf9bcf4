/*
 * Picks the rating prompt by season and routes all three buttons through OnClose, so the next
 * panel follows whichever one is tapped.
 */
#include "ui/screens/seasons/EvaluateUI.h"

#include <array>

#include "game/config/Lang.h"
#include "game/config/LangID.h"
#include "game/save/RecordManager.h"
#include "services/module-layer/review/ReviewServiceManager.h"

void EvaluateUI::AddListeners() {
    OnTap(closeBtn, {this, &EvaluateUI::OnClose}, NoSound);
    OnTap(refuseBtn, {this, &EvaluateUI::OnRefuse}, NoSound);
    OnTap(evaluateBtn, {this, &EvaluateUI::OnEvaluate}, NoSound);
}

void EvaluateUI::OnPropertiesSet() {
    static constexpr std::array Prompts{LangID::Evaluate1, LangID::Evaluate2, LangID::Evaluate3};
    const int season = Properties->season;
    // Season 1 reads index 0 and season 3 index 2; any other number leaves desText untouched.
    if (season >= 1 && season <= std::ssize(Prompts)) desText->SetText(Lang::Get(Prompts.at(season - 1)));
}

void EvaluateUI::OnClose() {
    ShowNext();
    Hide();
}

void EvaluateUI::OnEvaluate() {
    // Saved before the panel closes and the review starts, so the record does not depend on how
    // Review ends.
    RecordManager::Instance().SaveEvaluate();
    OnClose();
    Narvo::Client::SDK::ReviewServiceManager::Instance().Review();
}
