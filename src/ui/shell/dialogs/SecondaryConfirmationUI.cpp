/*
 * Records the answer at the tap and acts on it only when the closing transition has ended. Answer
 * stores the choice and hides the panel; OutTransitionFinished then calls RunAnswer, which picks
 * the action from Properties.
 */
#include "ui/shell/dialogs/SecondaryConfirmationUI.h"

void SecondaryConfirmationUI::WhenCreated() {
    OutTransitionFinished.Add({this, &SecondaryConfirmationUI::RunAnswer});
}

void SecondaryConfirmationUI::AddListeners() {
    const auto confirm = [this] { Answer(ConfirmState::Confirmed); };
    const auto cancel = [this] { Answer(ConfirmState::Cancelled); };
    OnTap(confirmBtn, confirm);
    OnTap(confirmBtn2, confirm);
    OnTap(cancelBtn, cancel);
    // Closing counts as cancelling, so cancelAction runs for it too.
    OnTap(closeBtn, cancel);
}

void SecondaryConfirmationUI::OnPropertiesSet() {
    PlaySound(SoundId::PANEL_POPUP);
    _confirmState = ConfirmState::None;
    titleText->SetText(Properties->title);
    desText->SetText(Properties->description);

    // Any other type leaves only confirmBtn2, so the question can be confirmed but not cancelled.
    const bool canCancel = Properties->type == SecondaryConfirmationProperties::Type::Normal;
    confirmBtn->SetActive(canCancel);
    cancelBtn->SetActive(canCancel);
    closeBtn->SetActive(canCancel);
    confirmBtn2->SetActive(!canCancel);
}

void SecondaryConfirmationUI::Answer(ConfirmState answer) {
    _confirmState = answer;
    Hide();
}

void SecondaryConfirmationUI::RunAnswer() {
    // Taking the answer out resets it, so a later hiding without a tap runs nothing.
    const ConfirmState answer = std::exchange(_confirmState, ConfirmState::None);
    if (answer == ConfirmState::None) return;
    // A copy, since the action may replace the record.
    const auto action = answer == ConfirmState::Confirmed ? Properties->confirmAction : Properties->cancelAction;
    if (action) engine::Log::Guard(action);
}
