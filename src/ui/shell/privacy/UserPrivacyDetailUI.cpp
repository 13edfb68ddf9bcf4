/*
 * Picks a title and a text resource by the requested privacy type and shows them in one shared
 * scroll view.
 */
#include "ui/shell/privacy/UserPrivacyDetailUI.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Strings.h"
#include "game/config/Lang.h"

using namespace engine;

void UserPrivacyDetailUI::AddListeners() {
    OnTap(closeBtn, {this, &UserPrivacyDetailUI::OnClose});
}

void UserPrivacyDetailUI::OnPropertiesSet() {
    PlaySound(SoundId::PANEL_POPUP);
    switch (Properties->privacyType) {
        case PrivacyType::Privacy: ShowText(LangID::PrivacyTitle, privacyText); break;
        case PrivacyType::Agreement: ShowText(LangID::AgreementTitle, agreenmentText); break;
        case PrivacyType::Age: ShowText(LangID::AgeNoticeTitle, ageText); break;
    }
    // The view may still be scrolled down from a text shown earlier.
    scroll->ScrollToStart();
}

void UserPrivacyDetailUI::ShowText(LangID title, const std::string& resource) {
    const auto text = Resources::Load(resource);
    if (!text) Log::Failure("There is no text " + resource);
    titleText->SetText(Lang::Get(title));
    // A text that didn't load becomes an empty body. The trimmed result is copied while value_or's
    // temporary still lives.
    desText->SetText(std::string(Strings::Trim(text.value_or(""))));
}
