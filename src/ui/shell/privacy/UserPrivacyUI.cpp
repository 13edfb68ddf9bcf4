/*
 * Records the player's consent and passes control to the caller's action, or quits on refusal.
 * Confirming doesn't hide the panel itself; the PrivacyConfirm event does.
 */
#include "ui/shell/privacy/UserPrivacyUI.h"

#include "engine/Application.h"
#include "framework/client/settings/Settings.h"
#include "game/save/RecordManager.h"
#include "ui/shell/account/UserPrivacyProperties.h"

using namespace engine;

void UserPrivacyUI::AddListeners() {
    OnTap(confirmBtn, {this, &UserPrivacyUI::OnConfirm});
    OnTap(cancelBtn, &OnCancel);
    OnTap(privacyBtn, &OnPrivacyShow);
    OnTap(agreementBtn, &OnAgreementShow);
    OnEvent("PrivacyConfirm", [this] { Hide(); });
}

void UserPrivacyUI::OnPropertiesSet() {
    // Undoes the lock that OnConfirm set, in case the panel is opened again.
    confirmBtn->SetInteractable(true);
}

void UserPrivacyUI::OnConfirm() {
    // The panel can stay visible after the tap, so this keeps a second one from running the action
    // twice.
    confirmBtn->SetInteractable(false);
    RecordManager::Instance().SavePrivacy();
    // Calling an empty std::function would throw.
    if (Properties->confirmAction) Properties->confirmAction();
}

void UserPrivacyUI::OnCancel() {
    Application::Quit();
}

// Without a web site or a browser, the game shows its own copy of the policy.
void UserPrivacyUI::OnPrivacyShow() {
    const std::string& site = Narvo::Settings::Current().WebSiteHost;
    if (!site.empty() && Application::OpenUrl(site + "/privacy.php")) return;
    OpenPanel(ScreenIds::UserPrivacyDetailUI, UserPrivacyProperties(PrivacyType::Privacy));
}

void UserPrivacyUI::OnAgreementShow() {
    OpenPanel(ScreenIds::UserPrivacyDetailUI, UserPrivacyProperties(PrivacyType::Agreement));
}
