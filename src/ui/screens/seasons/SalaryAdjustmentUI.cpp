/*
 * Copies the salary figures from the properties into the panel; nothing is computed or changed
 * here, and both buttons simply lead on to the next panel.
 */
#include "ui/screens/seasons/SalaryAdjustmentUI.h"

#include "game/config/Lang.h"
#include "game/config/LangID.h"

void SalaryAdjustmentUI::AddListeners() {
    ShowNextOnTap(closeBtn, SoundId::NORMAL_BTN_CLICK);
    ShowNextOnTap(confirmBtn, SoundId::NORMAL_BTN_CLICK);
}

void SalaryAdjustmentUI::OnPropertiesSet() {
    PlaySound(SoundId::PANEL_POPUP);
    // Appended to both counts with no space in between.
    const std::string games = Lang::Get(LangID::CHANG);
    playingCount->SetText(std::to_string(Properties->playingCount) + games);
    mvpCount->SetText(std::to_string(Properties->mvpCount) + games);
    clubRank->SetNumber(Properties->clubRank);
    oldSalary->SetNumber(Properties->oldSalary);
    newSalary->SetNumber(Properties->newSalary);
}
