/*
 * Forwards the model's requests to UIController for panels and to AudioManager for sound.
 * OpenPanel and the sound calls go through Instance, while the other panel calls use Find and do
 * nothing, or answer false, when there is no controller.
 */
#include "ui/shell/UIScreenHost.h"

#include "ui/shell/AudioManager.h"
#include "ui/shell/UIController.h"
#include "ui/shell/dialogs/NetworkDelayUI.h"

namespace {

// Null before the screens are up, and after they are gone.
engine::Ptr<engine::ScreenFrame> FrameIfAny() {
    const UIController* controller = UIController::Find();
    // Null can come from either step: there is no controller, or it has not started and so has no
    // frame yet.
    return controller ? controller->Frame() : nullptr;
}

}  // namespace

void UIScreenHost::OpenPanel(const std::string& panelId, engine::ScreenPropertiesPtr properties) {
    UIController::Instance().OpenPanel(panelId, properties);
}

bool UIScreenHost::IsPanelShown(const std::string& panelId) const {
    const UIController* controller = UIController::Find();
    return controller && controller->IsPanelShow(panelId);
}

void UIScreenHost::ReadyPanel(const std::string& panelId, engine::ScreenPropertiesPtr properties) {
    if (const auto frame = FrameIfAny()) frame->ReadyLater(panelId, properties);
}

void UIScreenHost::ForgetReadiedPanel(const std::string& panelId) {
    if (const auto frame = FrameIfAny()) frame->StopReadying(panelId);
}

void UIScreenHost::ShowSpinnerText(const std::string& text) {
    const UIController* controller = UIController::Find();
    if (!controller) return;
    // A spinner that has not been made gives a null pointer, the cast keeps it null, and the text
    // is dropped rather than kept for later.
    if (auto* spinner = dynamic_cast<NetworkDelayUI*>(controller->GetScreenById(ScreenIds::NetworkDelayUI).Get())) {
        spinner->ShowNetwordDelayText(text);
    }
}

void UIScreenHost::PlaySound(const std::string& soundId) {
    AudioManager::Instance().PlaySound(soundId);
}

void UIScreenHost::StartBgm() {
    AudioManager::Instance().StartBgm();
}

void UIScreenHost::StopBgm() {
    AudioManager::Instance().StopBgm();
}
