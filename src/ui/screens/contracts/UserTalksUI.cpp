/*
 * Collects the user's contracts, leaving out those in state REMOVE, and hands them to the list.
 */
#include "ui/screens/contracts/UserTalksUI.h"

#include "game/career/User.h"
#include "game/career/club/UserClubManager.h"

void UserTalksUI::AddListeners() {
    CloseOnTap(closeBtn);
}

void UserTalksUI::OnPropertiesSet() {
    PlaySound(SoundId::PANEL_POPUP);
    std::vector<std::shared_ptr<Contract>> offers;
    for (const auto& [id, offer] : User::Instance().ClubManager->ContractDic) {
        if (offer->State != ContractState::REMOVE) offers.push_back(offer);
    }
    // Ask for emptiness first, because the move below gives the vector's contents away.
    noOffers->SetActive(offers.empty());
    talksList->SetData(std::move(offers));
}
