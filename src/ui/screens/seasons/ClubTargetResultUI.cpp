/*
 * Fills the target result panel: the sprites and the success or failure block first, then the
 * message and the bonus.
 */
#include "ui/screens/seasons/ClubTargetResultUI.h"

#include "game/config/Lang.h"
#include "game/config/LangID.h"
#include "game/config/ResPath.h"

void ClubTargetResultUI::ShowAhead() {
    successImage->SetSprite(std::string(ResPath::GAME_EVENT_ICON) + "event_7");
    failImage->SetSprite(std::string(ResPath::GAME_EVENT_ICON) + "event_8");
    // Exactly one of the two blocks is active, as both calls read the same flag.
    successResult->SetActive(Properties->Success);
    failResult->SetActive(!Properties->Success);
}

void ClubTargetResultUI::OnPropertiesSet() {
    PlaySound(SoundId::PANEL_POPUP);
    ShowAhead();
    successText->SetText(Lang::Get(LangID::TargetSuccess, {{"Target", Properties->TargetContent}}));
    bonusText->SetText("+" + std::to_string(Properties->Bonus));
}
