/*
 * Offers a training that the player accepts or cancels, each by one call to TrainManager followed
 * by Close. closeBtn only closes, without telling TrainManager.
 */
#include "ui/shell/hub/LosAngeles4amUI.h"

#include "game/career/User.h"
#include "game/career/training/UserTrainManager.h"
#include "services/game-layer/analytics/AppEventManager.h"

namespace {
constexpr auto Placement = VideoConfig::VideoId::LosAngelesTrain;
}  // namespace

void LosAngeles4amUI::AddListeners() {
    CloseOnTap(closeBtn);
    OnTap(cancelBtn, {this, &LosAngeles4amUI::OnCancel});
    OnTap(noAdvBtn, {this, &LosAngeles4amUI::OnConfirm}, NoSound);
    // The video and the plain button lead to the same OnConfirm, so both give the same training.
    videoBtn->InitCallback(Placement, [this] { OnConfirm(); });
}

void LosAngeles4amUI::RemoveListeners() {
    // The counterpart of InitCallback in AddListeners.
    videoBtn->RemoveListener();
}

void LosAngeles4amUI::OnPropertiesSet() {
    PlaySound(SoundId::PANEL_POPUP);
    UpdateBtnsUI();
    Narvo::SDK::AppEventManager::Instance().RewardVideoAdButtonShowed(VideoConfig::Name(Placement));
}

// Leaves the plain button as the way to accept: videoBtn and cancelBtn have their listeners but
// stay hidden.
void LosAngeles4amUI::UpdateBtnsUI() {
    noAdvBtn->SetActive(true);
    noAdvTipText->SetActive(true);
    videoBtn->SetActive(false);
    cancelBtn->SetActive(false);
}

void LosAngeles4amUI::OnConfirm() {
    User::Instance().TrainManager->DoLosAngeles4amTrain();
    Close();
}

void LosAngeles4amUI::OnCancel() {
    User::Instance().TrainManager->CancelLosAngeles4amTrain();
    Close();
}
