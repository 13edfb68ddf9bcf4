/*
 * Passes a confirmed transfer request to the club manager, then plays the click sound and closes.
 * The other button closes without asking for anything.
 */
#include "ui/screens/contracts/UserTransferUI.h"

#include "game/career/User.h"
#include "game/career/club/UserClubManager.h"

void UserTransferUI::AddListeners() {
    CloseOnTap(closeBtn);
    OnTap(confirmBtn, {this, &UserTransferUI::OnConfirm});
}

void UserTransferUI::OnPropertiesSet() {
    PlaySound(SoundId::PANEL_POPUP);
}

void UserTransferUI::OnConfirm() {
    User::Instance().ClubManager->TriggerContractJobHopping();
    PlaySound(SoundId::NORMAL_BTN_CLICK);
    Close();
}
