/*
 * Marks the current language in the list, remembers the one tapped and stores it on confirmation.
 * The running game isn't switched; a dialog asks for the restart.
 */
#include "ui/shell/settings/LanguageUI.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "framework/client/Globalizer.h"
#include "game/config/LangID.h"
#include "game/panels/SecondaryConfirmationProperties.h"

using namespace engine;
using namespace Narvo::Globalization;

namespace {

void QuitGame() {
    Log::Info("OnConfirm:  Quit Game");
    Application::Quit();
}

}  // namespace

void LanguageUI::AddListeners() {
    OnTap(ConfirmBtn, {this, &LanguageUI::OnClickConfirm}, NoSound);
    CloseOnTap(CloseBtn, NoSound);
    OnEvent("LanguageSelect", {this, &LanguageUI::OnLanguageSelect});
}

void LanguageUI::OnPropertiesSet() {
    LanguageType current = Globalizer::Instance().GetCurLanguageType();
    Log::Info("Lang: {}", static_cast<int>(current));
    // Changes only the local copy, so that an unset language still has a toggle to mark.
    if (current == LanguageType::None) current = LanguageType::Chinese;
    for (const auto& language : _List) {
        // Set without a notification, so that marking the current language isn't taken for a tap.
        if (*language->Id == static_cast<int>(current)) language->toggle->SetIsOnWithoutNotify(true);
    }
}

void LanguageUI::OnLanguageSelect(const Narvo::EventArgs& args) {
    _languageId = args.Get<int>(0);
}

void LanguageUI::OnClickConfirm() {
    using Dialog = SecondaryConfirmationProperties;
    Log::Info("set language = {}", _languageId);
    // Stored before the dialog opens, so the choice is already set when QuitGame runs.
    Preferences::SetInt("language", _languageId);
    OpenPanel(ScreenIds::SecondaryConfirmationUI,
              Dialog(LangID::LanguageRestartTip, &QuitGame, Dialog::Type::NoCancel));
}
