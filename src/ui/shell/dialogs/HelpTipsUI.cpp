/*
 * Fills a help panel from the config row whose id the opener passes, and puts the panel back where
 * it first stood at each showing.
 */
#include "ui/shell/dialogs/HelpTipsUI.h"

#include "game/config/ConfigManger.h"
#include "game/config/tables/HelpTipsConfig.h"

void HelpTipsUI::WhenCreated() {
    _initialPos = GetRect().AnchoredPosition();
}

void HelpTipsUI::AddListeners() {
    CloseOnTap(closeBtn, NoSound);
}

void HelpTipsUI::OnPropertiesSet() {
    GetRect().SetAnchoredPosition(_initialPos);
    const auto tip = FindConfig<HelpTipsConfig>(Properties->id);
    // Without a row for the id both texts stay as they were.
    if (!tip) return;
    titleText->SetText(tip->Title());
    contentText->SetText(tip->Content());
}
